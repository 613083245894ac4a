/*
 * Handles clicks on the 36 stop buttons over the map. Each handler passes its stop's name, in the
 * map's numbering, to OnMapStop. OnMapStop asks through the modal confirm dialog whether the stop
 * is the start or the destination, selects it in that list, and sets g_nConfirmChoice back to 0 so
 * the next click starts with no choice.
 */
#include "ConfirmDlg.h"
#include "TrovikDlg.h"

// The 36 buttons over the numbered stops of the map, each with the name of its stop.
void CTrovikDlg::OnMapStop1() {
    OnMapStop("Playground");
}
void CTrovikDlg::OnMapStop2() {
    OnMapStop("Dog_Race");
}
void CTrovikDlg::OnMapStop3() {
    OnMapStop("Hospital");
}
void CTrovikDlg::OnMapStop4() {
    OnMapStop("Living_Area_3");
}
void CTrovikDlg::OnMapStop5() {
    OnMapStop("Swimming_Pool");
}
void CTrovikDlg::OnMapStop6() {
    OnMapStop("High_School_2");
}
void CTrovikDlg::OnMapStop7() {
    OnMapStop("Stadium");
}
void CTrovikDlg::OnMapStop8() {
    OnMapStop("High_School_1");
}
void CTrovikDlg::OnMapStop9() {
    OnMapStop("City_Hall");
}
void CTrovikDlg::OnMapStop10() {
    OnMapStop("Night_Club");
}
void CTrovikDlg::OnMapStop11() {
    OnMapStop("University");
}
void CTrovikDlg::OnMapStop12() {
    OnMapStop("Library");
}
void CTrovikDlg::OnMapStop13() {
    OnMapStop("City_Water_Company");
}
void CTrovikDlg::OnMapStop14() {
    OnMapStop("Powerhouse");
}
void CTrovikDlg::OnMapStop15() {
    OnMapStop("Bank_2");
}
void CTrovikDlg::OnMapStop16() {
    OnMapStop("Living_Area_2");
}
void CTrovikDlg::OnMapStop17() {
    OnMapStop("Horse_Race");
}
void CTrovikDlg::OnMapStop18() {
    OnMapStop("Hotel_2");
}
void CTrovikDlg::OnMapStop19() {
    OnMapStop("Bank_1");
}
void CTrovikDlg::OnMapStop20() {
    OnMapStop("Board_Of_Health");
}
void CTrovikDlg::OnMapStop21() {
    OnMapStop("Primary_School");
}
void CTrovikDlg::OnMapStop22() {
    OnMapStop("Living_Area_4");
}
void CTrovikDlg::OnMapStop23() {
    OnMapStop("Culture_Center");
}
void CTrovikDlg::OnMapStop24() {
    OnMapStop("Golf_Club");
}
void CTrovikDlg::OnMapStop25() {
    OnMapStop("Beach");
}
void CTrovikDlg::OnMapStop26() {
    OnMapStop("High_Living_Area");
}
void CTrovikDlg::OnMapStop27() {
    OnMapStop("Game_Arcade");
}
void CTrovikDlg::OnMapStop28() {
    OnMapStop("Hotel_1");
}
void CTrovikDlg::OnMapStop29() {
    OnMapStop("Casino");
}
void CTrovikDlg::OnMapStop30() {
    OnMapStop("Bazaar");
}
void CTrovikDlg::OnMapStop31() {
    OnMapStop("Living_Area_1");
}
void CTrovikDlg::OnMapStop32() {
    OnMapStop("Museum");
}
void CTrovikDlg::OnMapStop33() {
    OnMapStop("Y7_Tower");
}
void CTrovikDlg::OnMapStop34() {
    OnMapStop("Police_Station");
}
void CTrovikDlg::OnMapStop35() {
    OnMapStop("Airport");
}
void CTrovikDlg::OnMapStop36() {
    OnMapStop("Bunder");
}

// The dialog reports its answer only through g_nConfirmChoice, so that global is read after
// DoModal returns; a cancelled dialog leaves 0 and neither list changes.
void CTrovikDlg::OnMapStop(LPCTSTR stopName) {
    CConfirmDlg confirmDlg(nullptr);
    confirmDlg.DoModal();
    // A name that no list item begins with leaves the list and its field as they were.
    if (g_nConfirmChoice == 1) {
        // SelectString takes the first item that begins with the name, ignoring case, searching
        // from index 2 to the end and then wrapping round to index 1.
        m_comboStart.SelectString(1, stopName);
        // Reset here keeps the rule that the choice holds 0 while no confirm dialog is open.
        g_nConfirmChoice = 0;
    } else if (g_nConfirmChoice == 2) {
        m_comboDest.SelectString(1, stopName);
        g_nConfirmChoice = 0;
    }
}
