// The time sheet's list: lines of tab-separated fields drawn at the
// listing's tab stops (in dialog units, a quarter of the font's average
// character width; a negative stop ends its field there, right-aligned).
#pragma once

#include <QListWidget>
#include <span>
#include <vector>

#include "reports/timesheet_listing.h"

namespace qvl {

class TimesheetListingView : public QListWidget {
    Q_OBJECT
public:
    explicit TimesheetListingView(QWidget* parent = nullptr);

    void showLines(const std::vector<ListingLine>& lines, std::span<const int> tabStops);
    // Makes the line the top line and the selected one.
    void showLine(int line);
    const std::vector<int>& tabStops() const { return stops_; }

    // Where each field of a line starts, in pixels, for a font whose
    // average character is `charWidth` pixels wide and whose fields are
    // `widths` pixels wide. A field goes to the next stop it fits at
    // without running into the text before it, as a tab does.
    static std::vector<int> fieldPositions(const std::vector<int>& widths, std::span<const int> stops,
                                           double charWidth);

private:
    std::vector<int> stops_;
};

}  // namespace qvl
