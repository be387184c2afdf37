// A fixed card for the card printing and export tests, and its printed
// figures as the card display computes them.
#pragma once

#include "reports/card_print_data.h"
#include "reports/sheet_fixture.h"

namespace qvl::test {

// Ann Adams' week from Sunday 1 March 2026: Monday 8 am to 5 pm (8 hours
// and 1 of overtime), paid sick leave 4:30 on Tuesday, unpaid sick leave
// 2:00 on Wednesday, $12.00 of declared tips and 12 miles on Monday, a
// comment.
inline Card fixedCard() {
    Card c = employeeCard("Adams, Ann", "101", kSunday);
    work(c, 0, 1, 8 * 60, 17 * 60);
    leave(c, 2, "PSL 04:30");
    leave(c, 3, "SL 02:00");
    c.header().DayTips[2] = "12.00*";
    c.header().DayMiles[1] = " 12";
    c.header().EmployeeComment = "Night Shift";
    return c;
}

inline Settings printSettings(int hrFormat) {
    Settings s;
    s.hrFormat = hrFormat;
    s.companyName = "Harbour Bakery";
    return s;
}

inline CardPrintData fixedData(int hrFormat = 0) {
    return cardPrintData(fixedCard(), 0, printSettings(hrFormat), kSunday);
}

}  // namespace qvl::test
