#include <string>

#include "DirectResultDlg.h"
#include "NetworkFiles.h"
#include "Requests.h"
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

// The planner's verdict: a result dialog, or the message that stands for it.
void CTrovikDlg::ShowTripAnswer(const std::string& resultText) {
    switch (ReadTripVerdict(resultText)) {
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
}

// The Search button: checks the three selections, runs the planner, shows the answer.
void CTrovikDlg::OnSearch() {
    UpdateData(TRUE);
    if (m_strStart == m_strDestination || m_strStart == kStartText ||
        m_strDestination == kDestinationText || !IsOneWord(m_strStart) ||
        !IsOneWord(m_strDestination)) {
        MessageBox("Please select the correct information!!", nullptr, 0);
        OnReset();
        return;
    }

    // Nothing is shown or drawn that this search did not write: the query is on disk and the
    // old answer gone before the planner runs, and any file that fails stops the search.
    // The planner looks names up by the network files' own bytes, whatever the lists show.
    ExchangeFault fault =
        WriteQuery(FileName(m_strStart), FileName(m_strDestination), FileName(m_strCompany));
    fault.KeepFirst(EmptyExchangeFile(kResultFile));
    fault.KeepFirst(EmptyPathFile());
    if (!fault) {
        fault = RunSearchRequest().exchangeFault;
    }
    ExchangeRead result;
    if (!fault) {
        result = ReadExchangeFile(kResultFile);
        fault = result.fault;
    }
    if (fault) {
        ReportExchangeFault(fault);
    } else if (DrawRouteOverlay()) {
        ShowTripAnswer(result.text);
    }

    EndDialog(0);
    OnReset();
}
