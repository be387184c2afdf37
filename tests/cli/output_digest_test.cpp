// What qvl card show and card totals print for every card of a demo folder
// is pinned by a digest: a change to how cards are read or totals are
// computed and printed that alters any byte of it shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cli/cli_fixture.h"

namespace qvl::test {
namespace {

uint64_t fnv1a(const std::string& s, uint64_t h) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

class OutputDigest : public QvlFixture {};

TEST_F(OutputDigest, ShowAndTotalsOfEveryDemoCardStayAsTheyAre) {
    ASSERT_EQ(run({"demo", "--employees", "4", "--weeks", "6", "--seed", "11"}).status, 0);
    uint64_t h = 14695981039346656037ull;
    for (const std::string& card : cardFiles(dir.path())) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"card", "show", card}, {"card", "totals", card},
              {"card", "totals", card, "--project", "all"}, {"card", "totals", card, "--hr-format", "1"}}) {
            const CommandResult r = run(args);
            ASSERT_EQ(r.status, 0) << card << ": " << r.err;
            h = fnv1a(r.out, h);
        }
    }
    EXPECT_EQ(h, 1834793202061354752ull) << "digest " << h;
}

}  // namespace
}  // namespace qvl::test
