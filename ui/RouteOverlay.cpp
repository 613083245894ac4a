#include <string>
#include <vector>

#include "AnswerText.h"
#include "ExchangeFaultText.h"
#include "NetworkFiles.h"
#include "TrovikDlg.h"

namespace {

COLORREF LegColour(int routeIndex) {
    const Rgb colour = RouteColour(routeIndex);
    return RGB(colour.red, colour.green, colour.blue);
}

}  // namespace

BOOL CTrovikDlg::DrawRouteOverlay() {
    const ExchangeRead path = ReadExchangeFile(kXyFile);
    if (path.fault) {
        ReportExchangeFault(path.fault);
        return FALSE;
    }

    // Each leg starts with a move, so no line joins the first leg's end to the second's start.
    for (const PathLeg& leg : ReadPathLegs(path.text)) {
        CClientDC dc(this);
        CPen pen;
        pen.CreatePen(PS_DASH, 3, LegColour(leg.routeIndex));
        CPen* oldPen = dc.SelectObject(&pen);
        dc.MoveTo(leg.points.front().first + kMapLeft, leg.points.front().second + kMapTop);
        for (std::size_t i = 1; i < leg.points.size(); ++i) {
            dc.LineTo(leg.points[i].first + kMapLeft, leg.points[i].second + kMapTop);
        }
        dc.SelectObject(oldPen);
    }
    return TRUE;
}

void CTrovikDlg::ReportExchangeFault(const ExchangeFault& fault) {
    MessageBox(ExchangeFaultText(fault).c_str(), nullptr, 0);
}
