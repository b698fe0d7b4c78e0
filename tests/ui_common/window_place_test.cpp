// Where a secondary window opens, worked out from the main window's frame,
// the window's sizes and the screen's free area alone; and the names that
// captions give controls for assistive tools.
#include "ui_common/window_place.h"

#include <QtTest>

#include "ui_common/accessible_names.h"

namespace {

// One call of besidePlace() and its result. Everything is passed in as plain rectangles and sizes,
// so no window or screen is needed.
struct PlaceCase {
    const char* name;
    // The free area need not start at 0, 0: the last case has a screen that begins at 1280, 30.
    QRect area;
    QRect mainWindow;
    QSize preferred;
    // The minimum wins over the preferred size: with 440 preferred and 460 as minimum, the window
    // gets 460.
    QSize minimum;
    QRect expected;
};

// The roll log's frame: 564 x 544, and no narrower than 364.
constexpr QSize kLog(564, 544);
// The width of 364 decides between narrowing and overlapping: room for 478 or 524 narrows the log,
// while 238 or 334 is too little and it covers part of the main window at its full minimum width.
constexpr QSize kLogMinimum(364, 268);
constexpr QSize kOdds(444, 604);
constexpr QSize kOddsMinimum(300, 300);

// The expected numbers include a gap of 8 pixels between the windows. On the right, 100 + 308 + 8
// = 416; on the left, 800 - 8 - 444 = 348. Centred at 486, both sides have 478 left and the left
// one is taken; with 351 against 353 it still is. The top follows the main window unless the
// bottom would leave the area: 1024 - 604 = 420 instead of 800.
const PlaceCase kPlaceCases[] = {
    {.name = "room on the right: beside it there, level with its top",
     .area = QRect(0, 0, 1280, 1024),
     .mainWindow = QRect(100, 100, 308, 390),
     .preferred = kOdds,
     .minimum = kOddsMinimum,
     .expected = QRect(416, 100, 444, 604)},
    {.name = "no room on the right, room on the left: beside it on the left",
     .area = QRect(0, 0, 1280, 1024),
     .mainWindow = QRect(800, 100, 308, 390),
     .preferred = kOdds,
     .minimum = kOddsMinimum,
     .expected = QRect(348, 100, 444, 604)},
    {.name = "centred on 1280 pixels: narrowed to the room on the left",
     .area = QRect(0, 0, 1280, 1024),
     .mainWindow = QRect(486, 317, 308, 390),
     .preferred = kLog,
     .minimum = kLogMinimum,
     .expected = QRect(0, 317, 478, 544)},
    {.name = "more room on the right: narrowed to it there",
     .area = QRect(0, 0, 1280, 1024),
     .mainWindow = QRect(440, 317, 308, 390),
     .preferred = kLog,
     .minimum = kLogMinimum,
     .expected = QRect(756, 317, 524, 544)},
    {.name = "more room on the left: narrowed to it there",
     .area = QRect(0, 0, 1280, 1024),
     .mainWindow = QRect(520, 0, 308, 390),
     .preferred = kLog,
     .minimum = kLogMinimum,
     .expected = QRect(0, 0, 512, 544)},
    {.name = "centred with two pixels more on the right: as if even, the left",
     .area = QRect(0, 0, 1024, 768),
     .mainWindow = QRect(359, 190, 304, 386),
     .preferred = QSize(440, 600),
     .minimum = QSize(460, 490),
     .expected = QRect(0, 168, 460, 600)},
    {.name = "no room for even the narrowest: over its left edge, on the screen",
     .area = QRect(0, 0, 800, 600),
     .mainWindow = QRect(246, 105, 308, 390),
     .preferred = kLog,
     .minimum = kLogMinimum,
     .expected = QRect(0, 56, 364, 544)},
    {.name = "no room for even the narrowest, more on the right: over its right edge",
     .area = QRect(0, 0, 800, 600),
     .mainWindow = QRect(150, 0, 308, 390),
     .preferred = kLog,
     .minimum = kLogMinimum,
     .expected = QRect(436, 0, 364, 544)},
    {.name = "low on the screen: moved up as far as keeps it on",
     .area = QRect(0, 0, 1280, 1024),
     .mainWindow = QRect(0, 800, 308, 200),
     .preferred = kOdds,
     .minimum = kOddsMinimum,
     .expected = QRect(316, 420, 444, 604)},
    {.name = "taller than the screen: as tall as the screen",
     .area = QRect(0, 0, 1280, 500),
     .mainWindow = QRect(0, 0, 308, 390),
     .preferred = kOdds,
     .minimum = kOddsMinimum,
     .expected = QRect(316, 0, 444, 500)},
    {.name = "a second screen beside the first, its panel on top",
     .area = QRect(1280, 30, 1920, 1050),
     .mainWindow = QRect(1300, 100, 308, 390),
     .preferred = kLog,
     .minimum = kLogMinimum,
     .expected = QRect(1616, 100, 564, 544)},
};

struct NameCase {
    const char* name;
    const char* caption;
    const char* expected;
};

// A single "&" goes, a doubled one becomes one, and closing dots go in either spelling.
// "&&Export..." needs both rules and must keep its first ampersand.
const NameCase kNameCases[] = {
    {.name = "access key", .caption = "&Copy Table", .expected = "Copy Table"},
    {.name = "access key inside", .caption = "Unp&in", .expected = "Unpin"},
    {.name = "dots for a dialog", .caption = "C&lear Log...", .expected = "Clear Log"},
    {.name = "an ellipsis character", .caption = "Save Chart\u2026", .expected = "Save Chart"},
    {.name = "a shown ampersand", .caption = "Rock && Roll", .expected = "Rock & Roll"},
    {.name = "a shown ampersand first", .caption = "&&Export...", .expected = "&Export"},
    {.name = "no marks", .caption = "+10", .expected = "+10"},
    {.name = "empty", .caption = "", .expected = ""},
};

}  // namespace

class WindowPlaceTest : public QObject {
    Q_OBJECT

  private slots:
    void besidePlace_data() {
        // Rows carry just an index into the table, so PlaceCase need not be known to Qt's
        // meta-type system.
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(kPlaceCases)); ++i) {
            QTest::newRow(kPlaceCases[i].name) << i;
        }
    }
    void besidePlace() {
        QFETCH(int, index);
        const PlaceCase& c = kPlaceCases[index];
        const QRect place = ui_common::besidePlace(c.mainWindow, c.preferred, c.minimum, c.area);
        QCOMPARE(place, c.expected);
        // Checked apart from the expected value, so a case written with a place that sticks out of
        // the area fails as well.
        QVERIFY(c.area.contains(place));
    }

    void captionName_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        for (const NameCase& c : kNameCases) {
            // The captions are narrow strings, and the ellipsis character among them is more than
            // one byte, hence the explicit UTF-8.
            QTest::newRow(c.name) << QString::fromUtf8(c.caption) << QString::fromUtf8(c.expected);
        }
    }
    void captionName() {
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        QCOMPARE(ui_common::captionName(caption), expected);
    }
};

// Rectangles and strings need no application object, so none is created.
QTEST_APPLESS_MAIN(WindowPlaceTest)
#include "window_place_test.moc"
