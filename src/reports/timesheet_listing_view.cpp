/*
 * Draws the time sheet listing as a list widget whose delegate places each row's tab-separated
 * fields at pixel offsets. showLines stores the tab stops and the push mode before filling the
 * rows, and every paint reads them back through tabStops() and pushOn(), so rows are always drawn
 * with the stops of the last showLines call. The delegate measures each field in the row's font
 * and hands the widths to fieldPositions, which turns the dialog-unit stops into offsets from the
 * row's left edge.
 */
#include "reports/timesheet_listing_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cstdlib>

#include "ui/look.h"

namespace qvl {

namespace {

constexpr int kFieldGap = 6;  // pixels between fields that found no stop of their own

// The average character width that dialog units are measured in: the
// mean width of the 52 letters.
double dialogCharWidth(const QFontMetrics& fm) {
    return fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
}

// Paints a row in two passes: the style draws the background, selection and focus with the text
// removed, then each field after the first tab is drawn at the offset fieldPositions gives it.
class TabStopDelegate final : public QStyledItemDelegate {
public:
    explicit TabStopDelegate(const TimesheetListingView* view) : QStyledItemDelegate(const_cast<TimesheetListingView*>(view)), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString line = opt.text;
        // Cleared so that the style pass paints no text of its own; the fields are drawn
        // separately below.
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QFontMetrics fm(opt.font);
        std::vector<int> widths;
        // Starts at 1: the text before the first tab is never measured or drawn, so widths[k] and
        // xs[k] belong to fields[k + 1].
        for (qsizetype i = 1; i < fields.size(); ++i) widths.push_back(fm.horizontalAdvance(fields[i]));
        const std::vector<int> xs = TimesheetListingView::fieldPositions(widths, view_->tabStops(), dialogCharWidth(fm), view_->pushOn());
        painter->save();
        painter->setFont(opt.font);
        // Selected rows take the highlighted-text colour so the fields stay readable on the
        // selection background.
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        const QRect r = opt.rect;
        // Each field's box is two pixels wider than its measured width and as tall as the row,
        // with the text centred vertically.
        for (size_t i = 0; i < xs.size(); ++i)
            painter->drawText(QRect(r.left() + xs[i], r.top(), widths[i] + 2, r.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, fields[static_cast<qsizetype>(i) + 1]);
        painter->restore();
    }

private:
    const TimesheetListingView* view_;
};

}  // namespace

TimesheetListingView::TimesheetListingView(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("List1"));
    QFont narrow = ui::font(8);
    narrow.setStretch(QFont::SemiCondensed);
    setFont(narrow);
    // Every row is taken to be as tall as the first, so the view need not measure each row.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The delegate's parent is the view, which deletes it.
    setItemDelegate(new TabStopDelegate(this));
    setStyleSheet(QStringLiteral("QListWidget { background: #ffffff; border: 1px solid #c9b98f; border-radius: 4px; }"
                                 "QListWidget::item:selected { background: #dfe8f1; color: #1b1f24; }"));
}

std::vector<int> TimesheetListingView::fieldPositions(const std::vector<int>& widths, std::span<const int> stops,
                                                      double charWidth, bool pushOn) {
    std::vector<int> xs;
    int x = 0;  // where the text so far ends
    size_t stop = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        int at = -1;
        for (; stop < stops.size(); ++stop) {
            // A dialog unit is a quarter of the average character width: with charWidth 6, stop 40
            // gives 40 * 6 / 4 = 60 pixels and stop -120 gives 180.
            const int pixels = static_cast<int>(std::abs(stops[stop]) * charWidth / 4.0);
            // A negative stop marks where the field ends: at stop -120 a 50-pixel field starts at
            // 180 - 50 = 130.
            const int start = stops[stop] < 0 ? pixels - widths[i] : pixels;
            // Without pushOn the next stop is taken whatever it overlaps. With pushOn, stops that
            // would start the field before the end of the previous text are consumed and passed
            // over. A stop that is used or passed is never offered to a later field.
            if (!pushOn || start >= x || (x == 0 && start >= 0)) {
                at = start;
                ++stop;
                break;
            }
        }
        // Fallback when no stop was taken, or when the taken start is negative (a right-aligned
        // field wider than its stop's offset): the field follows the previous text by six pixels,
        // or sits at 0 if it is the first. Example with pushOn, stops at 16 and 32 pixels and
        // widths 40 and 20: field 0 sits at 16 and ends at 56, stop 32 is skipped, and field 1
        // goes to 62.
        if (at < 0) at = x + (i == 0 ? 0 : kFieldGap);
        xs.push_back(at);
        x = at + widths[i];
    }
    return xs;
}

void TimesheetListingView::showLines(const std::vector<ListingLine>& lines, std::span<const int> tabStops,
                                     bool pushOn) {
    // Stored before the rows are added so that the delegate paints them with these stops and this
    // mode.
    stops_.assign(tabStops.begin(), tabStops.end());
    pushOn_ = pushOn;
    clear();
    for (const ListingLine& l : lines) addItem(ui::latin1(l.text));
}

void TimesheetListingView::showLine(int line) {
    // Rows out of range, which includes every row of an empty list, are ignored.
    if (line < 0 || line >= count()) return;
    setCurrentRow(line);
    scrollToItem(item(line), QAbstractItemView::PositionAtTop);
}

}  // namespace qvl
