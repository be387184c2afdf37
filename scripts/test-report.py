#!/usr/bin/env python3
"""What a ctest run left out, and where its failures can be seen.

    scripts/test-report.py BUILD_FOLDER

Reads BUILD_FOLDER/Testing/Temporary/LastTest.log, the full output ctest
keeps of every test, and prints:
  - every skipped GoogleTest case and Qt Test function with the reason it
    gave, so that nothing is left out of a run without saying why;
  - the screenshots that failed window tests left in
    BUILD_FOLDER/Testing/Temporary/failure-shots/.
"""
import pathlib
import re
import sys

# A test's block in the log starts with "N/M Test: NAME" and its output
# lies between "Output:" and "<end of output>".
TEST_START = re.compile(r"^\d+/\d+ Test: (?P<name>.+)$")
# GoogleTest: "path:line: Skipped" followed by the reason on the next lines,
# up to the "[  SKIPPED ]" line.
GTEST_SKIPPED = re.compile(r": Skipped$")
GTEST_SKIPPED_END = re.compile(r"^\[  SKIPPED \]")
# Qt Test: "SKIP   : Class::function() reason".
QTEST_SKIPPED = re.compile(r"^SKIP   : (?P<function>\S+) (?P<reason>.*)$")


def skipped(log_lines):
    """(test, reason) for every skip in the log, in the order of the run."""
    found = []
    test = "?"
    reason = None
    for line in log_lines:
        m = TEST_START.match(line)
        if m:
            test = m.group("name")
            continue
        if reason is not None:
            if GTEST_SKIPPED_END.match(line):
                found.append((test, " ".join(reason).strip() or "(no reason given)"))
                reason = None
            else:
                reason.append(line.strip())
            continue
        if GTEST_SKIPPED.search(line):
            reason = []
            continue
        m = QTEST_SKIPPED.match(line)
        if m:
            found.append((f"{test}: {m.group('function')}", m.group("reason").strip()))
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    temporary = pathlib.Path(sys.argv[1]) / "Testing" / "Temporary"
    log = temporary / "LastTest.log"
    if not log.exists():
        print(f"No test log in {temporary}", file=sys.stderr)
        return 2
    skips = skipped(log.read_text(errors="replace").splitlines())
    if skips:
        print(f"Skipped in {sys.argv[1]} ({len(skips)}):")
        # Screenshot functions skip whenever QVL_SHOTS is not set; one line for all.
        shots = [t for t, r in skips if r == "QVL_SHOTS is not set"]
        for test, reason in skips:
            if reason != "QVL_SHOTS is not set":
                print(f"  {test}: {reason}")
        if shots:
            print(f"  {len(shots)} screenshot functions: QVL_SHOTS is not set")
    shots_folder = temporary / "failure-shots"
    pictures = sorted(shots_folder.glob("*.png")) if shots_folder.is_dir() else []
    if pictures:
        print("Windows as they stood when their test failed:")
        for p in pictures:
            print(f"  {p}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
