// The time sheet on paper: the full listing's pages (job 1) with the
// company name and "Page n of m" over each, fields at fixed column ends;
// the condensed listing (job 8) line after line. Built as a print
// document; the platform's printer draws it on a printer or into a PDF.
#pragma once

#include <string>
#include <vector>

#include "reports/timesheet_listing.h"
#include "store/print_document.h"

namespace qvl {

// Positions in twips from the paper's left edge, and the printer's own
// margin, which the document's positions are measured from.
namespace sheet_columns {
inline constexpr int Margin = 360;
inline constexpr int Field1 = 430;
inline constexpr int Full[] = {5700, 7150, 8900, 11000};
inline constexpr int Condensed[] = {6700, 8800, 11000};
inline constexpr int Top = 200;
// The lines a sheet of paper holds below the heading.
inline constexpr int LinesPerSheet = 62;
}  // namespace sheet_columns

// Job 1. A section's closing double line is drawn as two rules across the
// columns (a row of "=" signs would run off the paper in a wider font).
// A page longer than a sheet of paper (a section of more than a
// page's lines) goes on over further sheets under the same heading, so no
// line is lost.
PrintDocument printFullSheet(const std::vector<ListingLine>& full, const std::string& companyName,
                             const std::string& title);
// Job 8.
PrintDocument printCondensedSheet(const std::vector<ListingLine>& condensed, const std::string& title);

}  // namespace qvl
