/*
 * Runs picker wheels through drags, taps, selection from code and automation on a simulated clock,
 * and checks which rows the columns end on. The fixture builds a three-column time wheel and works
 * out where its columns and band lie on the stage, so the tests can aim touches at them. A touch
 * sets a column turning, advance() lets it come to rest, and value() reads it back. Rows chosen by
 * touch arrive in selections through onValueSelected, while those chosen with selectLabel() do
 * not.
 */
#include "motor/widgets/picker_wheel.h"

#include <gtest/gtest.h>

#include "motor/stage/screen.h"
#include "motor/widgets/automation.h"
#include "tests/motor/widgets/widget_fixture.h"

using motor::Align;
using motor::Object;
using motor::Phase;
using motor::widgets::Picker;
using motor::widgets::PickerColumn;
using motor::widgets::PickerOptions;
namespace display = motor::display;
namespace screen = motor::screen;
namespace touch = motor::touch;
using motor::clock::advance;

namespace {

// Gives twelve two-digit labels in either order. With twelveFirst they run "12", "01" to "11", so
// "05" is row 5; otherwise they run "01" to "12" and "07" is row 6.
std::vector<std::string> hours(bool twelveFirst) {
    std::vector<std::string> out;
    if (twelveFirst) out.push_back("12");
    for (int h = 1; h <= (twelveFirst ? 11 : 12); ++h) out.push_back((h < 10 ? "0" : "") + std::to_string(h));
    return out;
}

// Gives the first match, or -1 when the label is absent; a wheel takes a negative start as its
// first row.
int indexOf(const std::vector<std::string>& labels, const std::string& label) {
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i] == label) return static_cast<int>(i);
    return -1;
}

class Pickers : public obrix_test::WidgetTest {
protected:
    // The emergency screen's wheel: rows 60, 300 high, on the visible bottom edge, opening on
    // "05", "30", "AM".
    PickerOptions timeWheel(int rowHeight = 60) {
        const double w = screen::visibleWidth();
        PickerOptions o;
        o.id = "hora";
        o.left = screen::originX();
        o.bottom = screen::originY() + screen::visibleHeight();
        o.width = w;
        o.height = 300;
        o.rowHeight = rowHeight;
        o.fontSize = 24;
        o.fontColorSelected = motor::Color{0, 0, 0.9, 1};
        o.columnColor = motor::Color::rgb255(250, 250, 250);
        const auto h = hours(true);
        // Left to right the columns take w/3 - 70, w/3 and w/3, which leaves 70 units free at the
        // right edge. columnX() repeats these widths, so a change here must be made there too.
        o.columns = {{h, Align::Right, w / 3 - 70, indexOf(h, "05")},
                     {{"00", "30"}, Align::Right, w / 3, 1},
                     {{"AM", "PM"}, Align::Right, w / 3, 0}};
        o.onValueSelected = [this](int column, int row) { selections.emplace_back(column, row); };
        return o;
    }
    // Stage x of a column's middle and the band's y.
    double columnX(const Picker& p, int column) const {
        const double w = screen::visibleWidth();
        const double lefts[] = {0, w / 3 - 70, 2 * w / 3 - 70};
        const double widths[] = {w / 3 - 70, w / 3, w / 3};
        return p.object().x() + lefts[column] + widths[column] / 2;
    }
    // Half of the 300-unit height set in timeWheel(), because the band lies across the middle.
    double bandY(const Picker& p) const { return p.object().y() + 150; }

    std::vector<std::pair<int, int>> selections;
};

TEST_F(Pickers, StartRowsAndReadBack) {
    struct Case {
        const char* what;
        std::vector<PickerColumn> columns;
        std::vector<std::pair<int, std::string>> expected;
    };
    const auto h12 = hours(false);
    const std::vector<Case> cases = {
        {"the time field's wheel opens on the texts 7, 30, AM",
         {{h12, Align::Right, 0, indexOf(h12, "07")}, {{"00", "30"}, Align::Right, 0, 1}, {{"AM", "PM"}, Align::Right, 0, 0}},
         {{6, "07"}, {1, "30"}, {0, "AM"}}},
        {"the emergency wheel opens on 05, 30, AM",
         timeWheel().columns,
         {{5, "05"}, {1, "30"}, {0, "AM"}}},
        {"a start past the end is the last row, a negative one the first",
         {{{"a", "b"}, Align::Left, 0, 9}, {{"c", "d"}, Align::Center, 0, -3}},
         {{1, "b"}, {0, "c"}}},
        {"a column without labels has no value", {{{}, Align::Left, 0, 0}}, {{-1, ""}}},
    };
    for (const auto& c : cases) {
        startEngine("phone");
        PickerOptions o;
        o.columns = c.columns;
        Picker p = Picker::create(o);
        // Must hold before the loop below, which indexes expected by the wheel's own column count.
        ASSERT_EQ(p.columnCount(), static_cast<int>(c.expected.size())) << c.what;
        for (int i = 0; i < p.columnCount(); ++i) {
            EXPECT_EQ(p.value(i).index, c.expected[static_cast<size_t>(i)].first) << c.what << " column " << i;
            EXPECT_EQ(p.value(i).label, c.expected[static_cast<size_t>(i)].second) << c.what << " column " << i;
        }
    }
}

TEST_F(Pickers, ADraggedColumnSettlesOnARow) {
    struct Case {
        const char* what;
        int column;
        double dy;
        std::string label;
    };
    // With rows 60 high, -130 is 2.17 rows and rounds to two, so row 5 becomes row 7; -20 is a
    // third of a row and falls back. A negative dy moves the finger up and brings later rows into
    // the band.
    const std::vector<Case> cases = {
        {"two rows up", 0, -130, "07"},
        {"a row and two thirds up rounds to two", 0, -100, "07"},
        {"a third of a row comes back", 0, -20, "05"},
        {"past the last row stops on it", 0, -2000, "11"},
        {"down past the first row stops on it", 0, 2000, "12"},
        {"the minutes column turns alone", 1, 70, "00"},
        {"the halves column", 2, -75, "PM"},
    };
    for (const auto& c : cases) {
        startEngine("phone");
        selections.clear();
        Picker p = Picker::create(timeWheel());
        const double x = columnX(p, c.column), y = bandY(p);
        touch::drag(x, y, x, y + c.dy, 6);
        // value() already gives the row the column is heading for when the finger lifts, while
        // moving() stays true until the wheel has settled there.
        EXPECT_EQ(p.value(c.column).label, c.label) << c.what;
        EXPECT_TRUE(p.moving()) << c.what;
        advance(200);
        EXPECT_FALSE(p.moving()) << c.what;
        const auto start = timeWheel().columns;
        for (int other = 0; other < 3; ++other) {
            if (other == c.column) continue;
            EXPECT_EQ(p.value(other).index, start[static_cast<size_t>(other)].startIndex) << c.what;
        }
        const auto& column = start[static_cast<size_t>(c.column)];
        // The callback is expected once when the column rests on a different row, and not at all
        // when it falls back to its start.
        const bool changed = c.label != column.labels[static_cast<size_t>(column.startIndex)];
        EXPECT_EQ(selections.size(), changed ? 1u : 0u) << c.what;
    }
}

TEST_F(Pickers, ATapOnARowBringsItIntoTheBand) {
    Picker p = Picker::create(timeWheel(70));
    touch::tap(columnX(p, 0), bandY(p) + 140);  // two rows under the band
    advance(200);
    EXPECT_EQ(p.value(0).label, "07");
    // After the first tap "07" is in the band, so the row 70 units above it is "06".
    touch::tap(columnX(p, 0), bandY(p) - 70);
    advance(200);
    EXPECT_EQ(p.value(0).label, "06");
    EXPECT_EQ(selections, (std::vector<std::pair<int, int>>{{0, 7}, {0, 6}}));
}

TEST_F(Pickers, TheSelectedLabelIsDrawnInTheBandInItsColour) {
    Picker p = Picker::create(timeWheel(70));
    const double x0 = p.object().x(), x1 = x0 + screen::visibleWidth() / 3 - 70;
    // Counts strongly blue pixels in the first column between two stage heights. Stage points go
    // through visibleAreaTransform because the image has its own pixel coordinates, and both calls
    // must be given the same scale.
    auto bluePixels = [&](double top, double bottom) {
        const QImage img = motor::detail::renderScene(1);
        const QTransform t = motor::detail::visibleAreaTransform(1);
        const QPointF a = t.map(QPointF(x0, top)), b = t.map(QPointF(x1, bottom));
        int n = 0;
        for (int py = static_cast<int>(a.y()); py < static_cast<int>(b.y()); ++py)
            for (int px = static_cast<int>(a.x()); px < static_cast<int>(b.x()); ++px) {
                const QColor c = img.pixelColor(px, py);
                if (c.blue() > 150 && c.red() < 90 && c.green() < 90) ++n;
            }
        return n;
    };
    const double band = bandY(p);
    EXPECT_GT(bluePixels(band - 30, band + 30), 20);
    // Rows of 70 make the band reach 35 above its middle, so 36 is just outside, where labels must
    // not use the selected colour.
    EXPECT_EQ(bluePixels(p.object().y(), band - 36), 0);
    EXPECT_TRUE(near(pixelAt(x0 + 5, p.object().y() + 5), 250, 250, 250, 6));
}

TEST_F(Pickers, RemovedWithItsGroupKeepsItsValues) {
    const size_t hooksBefore = frameHookCount();
    Object overlay = display::newGroup();
    PickerOptions o = timeWheel();
    o.parent = overlay;
    Picker p = Picker::create(o);
    ASSERT_TRUE(p.selectLabel(0, "09"));
    EXPECT_FALSE(p.selectLabel(0, "13"));
    EXPECT_FALSE(p.selectRow(4, 0));
    overlay.remove();
    EXPECT_FALSE(p.alive());
    // Removing the parent group must also drop the wheel's frame hook, or it would go on running
    // for a wheel that is gone.
    EXPECT_EQ(frameHookCount(), hooksBefore);
    EXPECT_EQ(p.value(0).label, "09");
    EXPECT_EQ(p.value(1).label, "30");
    EXPECT_FALSE(p.selectRow(0, 1));
    touch::drag(columnX(p, 0), bandY(p), columnX(p, 0), bandY(p) - 200);
    advance(200);
    EXPECT_EQ(p.value(0).label, "09");
    EXPECT_TRUE(selections.empty());
    EXPECT_FALSE(motor::widgets::automation::pickRow("hora", 0, 1));
}

TEST_F(Pickers, AutomationPicksByIndexOrLabel) {
    // The returned handle is dropped at once; the wheel stays on the stage and automation finds it
    // by id.
    Picker::create(timeWheel());
    namespace automation = motor::widgets::automation;
    EXPECT_TRUE(automation::pickRow("hora", 0, 11));
    EXPECT_TRUE(automation::pickLabel("", 2, "PM"));
    EXPECT_FALSE(automation::pickLabel("hora", 1, "15"));
    const auto values = automation::pickerValues("hora");
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ((*values)[0].label, "11");
    EXPECT_EQ((*values)[1].label, "30");
    EXPECT_EQ((*values)[2].label, "PM");
    EXPECT_FALSE(automation::pickerValues("otro").has_value());
}

}  // namespace
