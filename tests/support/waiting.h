// Waiting in window tests for something the window system or another
// thread brings: always on the thing's own condition, with one deadline
// that only a hung window or thread reaches, never a busy machine.
#pragma once

#include <QWidget>
#include <QtTest>

namespace qvl::test {

// How long a test waits for a window, a signal or a condition before it
// counts the program as hung.
inline constexpr int kHungWindowMs = 120'000;

// QTest's window waits with the hung-window deadline instead of five seconds.
[[nodiscard]] inline bool waitExposed(QWidget* w) { return QTest::qWaitForWindowExposed(w, kHungWindowMs); }
[[nodiscard]] inline bool waitActive(QWidget* w) { return QTest::qWaitForWindowActive(w, kHungWindowMs); }

}  // namespace qvl::test

// QTRY_VERIFY and QTRY_COMPARE with the hung-window deadline.
#define QVL_TRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, ::qvl::test::kHungWindowMs)
#define QVL_TRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, ::qvl::test::kHungWindowMs)
