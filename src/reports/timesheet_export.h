// The time sheet written as a text file for spreadsheets: the full listing
// (one tab-delimited line per listed line, hours split into hours and
// minutes) and the condensed listing (REG, OTA and OTB columns with their
// totals). Lines end with carriage return and line feed.
#pragma once

#include <string>
#include <vector>

#include "reports/timesheet_listing.h"
#include "reports/timesheet_options.h"

namespace qvl {

// Hours split into hours and minutes only on the hours sheet with minutes
// (the mileage sheet's third field is miles).
std::string exportFullSheet(const std::vector<ListingLine>& full, int hrFormat, SheetKind kind = SheetKind::Hours);
std::string exportCondensedSheet(const std::vector<ListingLine>& condensed, int hrFormat, SheetKind kind);

namespace export_text {
inline constexpr const char* InvalidNameTitle = "Invalid File Name";
inline constexpr const char* InvalidName = "      You have entered an invalid file name.";
inline constexpr const char* ExistsTitle = "File Name Already Exists";
inline constexpr const char* Exists = "       A file already exist with this name.\n\n       Do want to overwrite it ?";
inline constexpr const char* CannotWriteTitle = "Unable Create File";
inline constexpr const char* CannotWrite =
    "Cannot write to this file.\n\nFile with this name is currently being accessed by another program.";
inline constexpr const char* Folder = "QVL Timesheets";
}  // namespace export_text

}  // namespace qvl
