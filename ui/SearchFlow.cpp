#include <fstream>
#include <string>

#include "DirectResultDlg.h"
#include "RoutePlanner.h"
#include "TransferResultDlg.h"
#include "TripVerdict.h"
#include "TrovikDlg.h"
#include "WordReader.h"

namespace {

// INPUT.txt carries each stop as one word: an empty text or one with white space in it would
// shift the words the planner reads.
bool IsOneWord(const CString& text) {
    WordReader reader(text.Str());
    std::string word;
    return reader.ReadWord(word) && word == text.Str();
}

}  // namespace

// The Search button: checks the three selections, runs the planner, shows the answer.
void CTrovikDlg::OnSearch() {
    UpdateData(TRUE);
    if (m_strStart == m_strDestination || m_strStart == "<Choose the starting point>" ||
        m_strDestination == "<Choose the destination>" || !IsOneWord(m_strStart) ||
        !IsOneWord(m_strDestination)) {
        MessageBox("Please select the correct information!!", nullptr, 0);
        OnReset();
        return;
    }

    {
        std::ofstream input("INPUT.txt", std::ios::out | std::ios::trunc);
        input << m_strStart.Str() << ' ' << m_strDestination.Str() << ' ' << m_strCompany.Str()
              << '\n';
    }

    RoutePlanner planner;
    planner.LoadRoutes();
    planner.LoadStopNames();
    planner.ReadQuery();
    planner.FindStartRoute();
    planner.FindDestinationRoute();
    planner.LoadTransfer();
    planner.WriteTrip();

    DrawRouteOverlay();

    switch (ReadTripVerdict(ReadTextFile("RESULT.txt").value_or(""))) {
        case TripVerdict::NoRoute:
            MessageBox("Sorry, there is no possible route can be found !!", nullptr, 0);
            break;
        case TripVerdict::OneBus: {
            CDirectResultDlg dlg(nullptr);
            dlg.DoModal();
            break;
        }
        case TripVerdict::TwoBuses: {
            CTransferResultDlg dlg(nullptr);
            dlg.DoModal();
            break;
        }
        case TripVerdict::Unreadable:
            MessageBox("Sorry, cannot read the data correctly !!", nullptr, 0);
            break;
    }

    EndDialog(0);
    OnReset();
}
