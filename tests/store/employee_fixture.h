/*
 * Builds a filled-in employee record whose fixed field values the store tests look for at known
 * byte offsets.
 */
#pragma once

#include "store/employee.h"

namespace qvl::test {

// InUse -1 marks the slot as in use. Number fields such as DateStarted 1031585 (read as
// "03/15/85") and AccessEnd -1730 (read as "05:30 pm") are given in their stored forms.
inline EmployeeRecord person(const char* last, const char* first, const char* number, const char* pin = "1234") {
    EmployeeRecord r;
    r.InUse = -1;
    r.LastName = last;
    r.FirstName = first;
    r.MiddleInitial = "Q";
    r.EmployeeNumber = number;
    r.PIN = pin;
    r.SSN = "123-45-6789";
    r.HourlyRate = "12.50";
    r.OvertimeAfterA = "8/40";
    r.Hidden = " ";
    r.Department = "Sales";
    r.DateStarted = 1031585;
    r.AccessStart = -800;
    r.AccessEnd = -1730;
    r.RecordVersion = 6.01f;
    r.SecondAuth = 500;
    r.AccessLimited = "9";
    r.AccrualUpdated = "------------";
    return r;
}

}  // namespace qvl::test
