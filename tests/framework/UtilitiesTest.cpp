/*
 * Pins down the small helpers for number pairs, player-facing texts, lists and object dumps by
 * worked examples, mostly at the edges: both ends of a range, halves, oversized counts, empty
 * lists and a structure that points to itself.
 */
#include "FrameworkFixture.h"

#include "framework/utilities/Collections.h"
#include "framework/utilities/CoreExtensions.h"
#include "framework/utilities/TextExtensions.h"
#include "framework/utilities/UtilityExtensions.h"

#include <set>

namespace Orvelle {
namespace {

using testing::ElementsAre;
using Utilities = FrameworkFixture;

TEST_F(Utilities, PairsIncludeBothEndsAndRoundHalvesToEven) {
    std::set<int> drawn;
    // With 200 draws from four values, missing one by chance is practically ruled out.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(DuoInt(2, 5).Random());
    EXPECT_THAT(drawn, ElementsAre(2, 3, 4, 5));
    // Lerp rounds 2.5 to 2 and 7.5 to 8, to the even neighbour. The product below cuts towards
    // zero instead: -1.5 becomes -1, where rounding to even would give -2.
    EXPECT_EQ(DuoInt(0, 10).Lerp(0.25f), 2);
    EXPECT_EQ(DuoInt(0, 10).Lerp(0.75f), 8);
    EXPECT_EQ((DuoInt(-3, 5) * 0.5f).ToString(), "(-1, 2)");
    EXPECT_EQ((DuoInt(6, 9) / DuoInt(4, 3)).ToString(), "(1, 3)");
    EXPECT_EQ((DuoVector3::One() * DuoVector3(Engine::Up)).ToString(), "[(0.0, 1.0, 0.0), (0.0, 1.0, 0.0)]");
    EXPECT_THROW(DuoFloat::One() / 0.0f, std::domain_error);
}

TEST_F(Utilities, TextsComeOutAsPlayersReadThem) {
    // From an hour on the seconds are dropped, and 7500 s reads as hours and minutes. Colour parts
    // above 1 are capped, 0.5 · 255 = 127.5 is cut to 7F, and alpha is left out. The last case is
    // 50 · 1.68² = 141.12.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {TimeFormat(3599.0f), "59m 59s"},
        {TimeFormat(3630.0f), "1h 00m"},
        {SimpleTimeFormat(307.9f), "05:07"},
        {SimpleTimeFormat(7500.0f), "2:05"},
        {AddSpaces("MoneyPack UI"), "Money Pack UI"},
        {FindStringInsideBrackets("a [Rare] (b) c]"), "Rare"},
        {ToHex({2.0f, 0.5f, 0.0f, 1.0f}), "#FF7F00"},
        {std::to_string(CalculateExponentialValue(50.0f, 1.68f, 2)), "141"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(Utilities, ListOperationsStayWithinTheList) {
    const std::vector list{3, 1, 2};
    EXPECT_THAT(GetUniqueRandomObjects(list, 9), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(SubArray(list, 1, 9), ElementsAre(1, 2));
    EXPECT_THAT(DropLast(Remove(list, 1)), ElementsAre(3));
    EXPECT_THAT(DropLast(std::vector<int>()), testing::IsEmpty());
    // Only 3 passes the test, so the random order cannot change the result.
    EXPECT_EQ(FindRandomOrder(list, [](int item) { return item > 2; }), 3);
    EXPECT_THROW(GetRandomItem(std::vector<int>()), std::out_of_range);
}

struct Crate {
    void Describe(auto& fields) {
        fields("prices", prices);
        fields("inner", inner);
    }

    std::vector<int> prices{5};
    Crate* inner = nullptr;
};

TEST_F(Utilities, ADumpStopsAtItsDepthEvenInACircle) {
    Crate crate;
    EXPECT_THAT(ObjectToString(crate),
                testing::ContainsRegex("<b>Crate</b>.*Variables:.* - Element 0: 5.*inner: NULL"));
    crate.inner = &crate;
    // The crate now contains itself, so the depth limit alone ends the walk. At depth 1 the list
    // is not opened either.
    EXPECT_THAT(ObjectToString(crate, 1), testing::Not(testing::HasSubstr("Element")));
}

} // namespace
} // namespace Orvelle
