/*
 * Checks what a screen reader learns from the program's dialogs through Qt's accessibility
 * interfaces. ShippedScript parses the shipped resource script from Qt's resources. The first test
 * opens each dialog template of that script through its dialog class, pairs the window's
 * accessible children with the template's controls in order, and then checks a table of expected
 * names, roles and descriptions for chosen controls. Read turns an interface into plain strings
 * and a role so both tests compare values directly. The second test opens a message box and checks
 * the caption and message it reports.
 */
#include <QAccessible>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AboutDlg.h"
#include "BusRouteDlg.h"
#include "ConfirmDlg.h"
#include "DialogDriver.h"
#include "DirectResultDlg.h"
#include "PlatformTesting.h"
#include "ProgramTest.h"
#include "ResourceScript.h"
#include "RouteChoiceDlg.h"
#include "RouteSheetDlg.h"
#include "TransferResultDlg.h"
#include "TrovikDlg.h"
#include "resource.h"

namespace {

// The parts of an accessibility interface the tests compare; a default one has empty strings and
// NoRole.
struct Accessible {
    std::string name;
    QAccessible::Role role = QAccessible::NoRole;
    std::string description;
};

Accessible Read(QAccessibleInterface* iface) {
    // A null interface gives the default Accessible, so a missing interface fails the later name
    // and role checks instead of being dereferenced.
    if (!iface) {
        return {};
    }
    return {iface->text(QAccessible::Name).toStdString(), iface->role(),
            iface->text(QAccessible::Description).toStdString()};
}

// The program's own templates, as the platform reads them.
rc::ResourceScript ShippedScript() {
    // Maps a bare file name to ":/res/<name>" in Qt's resource system, or nullopt when it cannot
    // be opened; it is also handed to the parser, so any further file the parser asks for by name
    // is read from the same place.
    const auto read = [](std::string_view name) -> std::optional<std::string> {
        QFile file(":/res/" + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        return file.readAll().toStdString();
    };
    const std::optional<std::string> text = read("trovik.rc");
    // A missing script yields an empty ResourceScript, which the ASSERT_FALSE on its dialogs then
    // reports.
    if (!text) {
        return {};
    }
    rc::ParseResult parsed = rc::ParseResourceScript(*text, "trovik.rc", read);
    // A failed parse likewise yields an empty script rather than a partial one.
    return parsed.Ok() ? std::move(*parsed.script) : rc::ResourceScript{};
}

class AccessibilityTest : public NetworkProgramTest {};

// Every control of every dialog says what it is to a screen reader: a name that is neither
// empty nor a bare number, and a role of its kind; the dialog itself is a dialog named by its
// caption. The names that matter most are checked one by one.
TEST_F(AccessibilityTest, EveryControlHasANameAndARole) {
    const rc::ResourceScript script = ShippedScript();
    ASSERT_FALSE(script.dialogs.empty());
    // Each template id maps to a call that runs its dialog class modally; a template without an
    // entry here fails the ASSERT_NE in the loop, so every dialog added to the script needs a row.
    const std::map<int, std::function<void()>> openers = {
        {IDD_ABOUTBOX, [] { CAboutDlg().DoModal(); }},
        {IDD_BUSROUTE_DIALOG, [] { CBusRouteDlg().DoModal(); }},
        {IDD_TROVIK_DIALOG, [] { CTrovikDlg().DoModal(); }},
        {IDD_DIRECT_RESULT, [] { CDirectResultDlg().DoModal(); }},
        {IDD_TRANSFER_RESULT, [] { CTransferResultDlg().DoModal(); }},
        {IDD_ROUTE_SHEET, [] { CRouteSheetDlg().DoModal(); }},
        {IDD_CONFIRM, [] { CConfirmDlg().DoModal(); }},
        {IDD_ROUTE_CHOICE, [] { CRouteChoiceDlg().DoModal(); }},
    };
    // One expected row, found by control id rather than by position; description stays empty
    // unless the row gives one.
    struct Name {
        int dialog;
        int control;
        std::string name;
        QAccessible::Role role;
        std::string description = {};
    };
    const Name names[] = {
        {IDD_TROVIK_DIALOG, IDC_COMBO_START, "Starting Point", QAccessible::ComboBox},
        {IDD_TROVIK_DIALOG, IDC_COMBO_DEST, "Destination", QAccessible::ComboBox},
        {IDD_TROVIK_DIALOG, IDC_COMBO_COMPANY, "Company", QAccessible::ComboBox},
        {IDD_TROVIK_DIALOG, IDC_MAP, "City map", QAccessible::Graphic, "Map"},
        {IDD_TROVIK_DIALOG, IDC_STOP1, "1 Playground", QAccessible::Button, "Map"},
        {IDD_TROVIK_DIALOG, IDC_STOP2, "2 Dog Race", QAccessible::Button, "Map"},
        {IDD_TROVIK_DIALOG, IDC_STOP25, "25 Beach", QAccessible::Button, "Map"},
        {IDD_TROVIK_DIALOG, IDC_STOP36, "36 Bunder", QAccessible::Button, "Map"},
        {IDD_TROVIK_DIALOG, IDC_INDEX, "Index", QAccessible::EditableText},
        {IDD_TROVIK_DIALOG, IDC_SEARCH, "Search", QAccessible::Button},
        {IDD_TROVIK_DIALOG, IDC_PARTICULAR, "Particular Bus Route Searching", QAccessible::Button},
        {IDD_BUSROUTE_DIALOG, IDC_ENTER, "Enter", QAccessible::Button},
        {IDD_DIRECT_RESULT, IDC_EDIT_COMPANY, "Bus Company", QAccessible::EditableText},
        {IDD_DIRECT_RESULT, IDC_EDIT_BUSCODE, "Bus Code", QAccessible::EditableText},
        {IDD_DIRECT_RESULT, IDC_EDIT_FARE, "Free", QAccessible::EditableText},
        {IDD_DIRECT_RESULT, IDC_EDIT_ROUTE, "Bus Route", QAccessible::EditableText},
        {IDD_DIRECT_RESULT, IDC_PRINT, "Print", QAccessible::Button},
        {IDD_TRANSFER_RESULT, IDC_EDIT_COMPANY, "Bus Company", QAccessible::EditableText,
         "First Bus"},
        {IDD_TRANSFER_RESULT, IDC_EDIT_FARE2, "Free", QAccessible::EditableText, "Second Bus"},
        {IDD_TRANSFER_RESULT, IDC_EDIT_TRANSFER, "Transfer Station", QAccessible::EditableText},
        {IDD_TRANSFER_RESULT, IDC_EDIT_TOTAL, "Total Cost", QAccessible::EditableText},
        {IDD_TRANSFER_RESULT, IDC_EDIT_ROUTE, "Bus Route", QAccessible::EditableText},
        {IDD_ROUTE_SHEET, IDC_EDIT_COMPANY, "Bus Company", QAccessible::EditableText},
        {IDD_ROUTE_SHEET, IDC_EDIT_ROUTE, "Bus Route", QAccessible::EditableText},
        {IDD_CONFIRM, IDC_STARTING_POINT, "The Starting Point", QAccessible::RadioButton,
         "Choose one of them"},
        {IDD_CONFIRM, IDC_DESTINATION, "The Destination", QAccessible::RadioButton,
         "Choose one of them"},
        {IDD_ROUTE_CHOICE, IDC_ROUTE0, "No.0, purple route", QAccessible::RadioButton, "Y7"},
        {IDD_ROUTE_CHOICE, IDC_ROUTE1, "No.1, green route", QAccessible::RadioButton, "TOV"},
        {IDD_ROUTE_CHOICE, IDC_ROUTE2, "No.2, red route", QAccessible::RadioButton, "Y7"},
        {IDD_ROUTE_CHOICE, IDC_ROUTE3, "No.3, brown route", QAccessible::RadioButton, "TOV"},
        {IDD_ROUTE_CHOICE, IDC_GROUP_Y7, "Y7", QAccessible::Grouping},
        {IDD_ROUTE_CHOICE, IDC_ROUTE_SEARCH, "Search", QAccessible::Button},
    };
    // Matches a name made only of digits with optional surrounding whitespace: " 25 " matches, "25
    // Beach" does not.
    const QRegularExpression bareNumber("^\\s*[0-9]+\\s*$");
    // Each (dialog, control) pair checked from names; its final size must equal the row count, so
    // a row whose dialog the script lacks, or two identical pairs, show up as a mismatch.
    std::set<std::pair<int, int>> seen;
    for (const auto& [id, tmpl] : script.dialogs) {
        SCOPED_TRACE("dialog " + std::to_string(id) + " \"" + tmpl.caption + "\"");
        const auto opener = openers.find(id);
        ASSERT_NE(opener, openers.end()) << "no dialog class opens this template";
        DialogDriver driver;
        driver.Run(opener->second, [&](DialogDriver& d) {
            ASSERT_TRUE(d.WaitForDialog(tmpl.caption));
            d.OnGui([&] {
                // The last open modal window is taken as the dialog just opened.
                const auto open = PlatformOpenModalWindows();
                ASSERT_FALSE(open.empty());
                QAccessibleInterface* window =
                    QAccessible::queryAccessibleInterface(open.back().widget);
                ASSERT_NE(window, nullptr);
                EXPECT_EQ(window->role(), QAccessible::Dialog);
                EXPECT_EQ(window->text(QAccessible::Name).toStdString(), tmpl.caption);
                // Equal counts let child i be paired with control i of the template in the loop
                // below; indexOfChild must then give i back.
                ASSERT_EQ(window->childCount(), static_cast<int>(tmpl.controls.size()));
                for (int i = 0; i < window->childCount(); ++i) {
                    QAccessibleInterface* child = window->child(i);
                    ASSERT_NE(child, nullptr) << i;
                    EXPECT_EQ(window->indexOfChild(child), i);
                    const Accessible a = Read(child);
                    const rc::ControlTemplate& c = tmpl.controls[static_cast<std::size_t>(i)];
                    SCOPED_TRACE("control " + std::to_string(c.id) + " \"" + c.text + "\" line " +
                                 std::to_string(c.line));
                    EXPECT_FALSE(a.name.empty());
                    EXPECT_FALSE(bareNumber.match(QString::fromStdString(a.name)).hasMatch())
                        << a.name;
                    // Client and NoRole say nothing about what kind of control it is, so neither
                    // is accepted.
                    EXPECT_NE(a.role, QAccessible::Client);
                    EXPECT_NE(a.role, QAccessible::NoRole);
                }
                for (const Name& n : names) {
                    if (n.dialog != id) {
                        continue;
                    }
                    seen.insert({n.dialog, n.control});
                    // Looked up by control id on the dialog's widget, independent of the child
                    // order checked above.
                    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(
                        PlatformDialogControl(open.back().widget, n.control));
                    ASSERT_NE(iface, nullptr) << n.control;
                    Accessible a = Read(iface);
                    if (a.role == QAccessible::ComboBox) {
                        // Qt names a combo box on Linux by its text and says its label
                        // through the label relation, which is what a screen reader reads.
                        const auto labels = iface->relations(QAccessible::Label);
                        // Exactly one label is required, and its name stands in for the combo
                        // box's own before the comparison.
                        ASSERT_EQ(labels.size(), 1) << n.control;
                        a.name = labels.front().first->text(QAccessible::Name).toStdString();
                    }
                    EXPECT_EQ(a.name, n.name) << n.control;
                    EXPECT_EQ(a.role, n.role) << n.control;
                    EXPECT_EQ(a.description, n.description) << n.control;
                }
            });
            // Escape ends the modal dialog so Run returns and the next template opens with a fresh
            // driver.
            d.PressEscape(tmpl.caption);
        });
    }
    EXPECT_EQ(seen.size(), std::size(names)) << "a row names a dialog the script does not hold";
}

// A message box is an alert named by its caption that gives its message as well.
TEST_F(AccessibilityTest, MessageBoxesGiveTheirText) {
    DialogDriver driver;
    // MessageBox is given only the text, so the expected name "Trovik" is the caption the box gets
    // without one.
    driver.Run([] { CWnd().MessageBox("Please choose either of them!"); },
               [](DialogDriver& d) {
                   ASSERT_TRUE(d.WaitForMessageBox());
                   d.OnGui([] {
                       const auto open = PlatformOpenModalWindows();
                       ASSERT_FALSE(open.empty());
                       const Accessible a =
                           Read(QAccessible::queryAccessibleInterface(open.back().widget));
                       EXPECT_EQ(a.role, QAccessible::AlertMessage);
                       EXPECT_EQ(a.name, "Trovik");
                       EXPECT_EQ(a.description, "Please choose either of them!");
                   });
                   // Closing the box lets the MessageBox call return so Run can finish.
                   d.CloseMessageBox();
               });
}

}  // namespace
