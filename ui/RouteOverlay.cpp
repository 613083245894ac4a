#include <string>
#include <vector>

#include "AnswerText.h"
#include "ExchangeFaultText.h"
#include "NetworkFiles.h"
#include "TripMap.h"
#include "TrovikDlg.h"
#include "WordReader.h"
#include "resource.h"

namespace {

COLORREF LegColour(int routeIndex) {
    const Rgb colour = RouteColour(routeIndex);
    return RGB(colour.red, colour.green, colour.blue);
}

}  // namespace

void DrawTripPath(CDC& dc, int left, int top, std::string_view xy) {
    // Each leg starts with a move, so no line joins the first leg's end to the second's start.
    for (const PathLeg& leg : ReadPathLegs(xy)) {
        CPen pen;
        pen.CreatePen(PS_DASH, 3, LegColour(leg.routeIndex));
        CPen* oldPen = dc.SelectObject(&pen);
        dc.MoveTo(leg.points.front().first + left, leg.points.front().second + top);
        for (std::size_t i = 1; i < leg.points.size(); ++i) {
            dc.LineTo(leg.points[i].first + left, leg.points[i].second + top);
        }
        dc.SelectObject(oldPen);
    }
}

namespace {

// The map picture with the trip of XY.txt drawn on it (no trip when the file cannot be read).
// FALSE when the program has no map picture.
BOOL LoadTripMap(CBitmap& map) {
    if (!map.LoadBitmap(IDB_MAP)) {
        return FALSE;
    }
    CBitmapDC dc(&map);
    DrawTripPath(dc, 0, 0, ReadTextFile(kXyFile).value_or(""));
    return TRUE;
}

}  // namespace

BOOL PrintWithTripMap(CWnd* owner, const CString& title, const CString& text) {
    CBitmap map;
    const BOOL hasMap = LoadTripMap(map);
    return PrintTextDocument(owner, title, text, hasMap ? &map : nullptr);
}

BOOL CTrovikDlg::DrawRouteOverlay() {
    const ExchangeRead path = ReadExchangeFile(kXyFile);
    if (path.fault) {
        ReportExchangeFault(path.fault);
        return FALSE;
    }
    CClientDC dc(this);
    DrawTripPath(dc, kMapLeft, kMapTop, path.text);
    return TRUE;
}

void CTrovikDlg::ReportExchangeFault(const ExchangeFault& fault) {
    MessageBox(ExchangeFaultText(fault).c_str(), nullptr, 0);
}
