// Deck-slab check blocks 338, 339 and 340.
#include "comp_fixture.hpp"
#include "kavo/cp932.hpp"

namespace kavo::section::testing {
namespace {

using ::testing::ElementsAre;

class SlabCheckTest : public CompTest {
 protected:
  void SetUp() override { model(2, 5); }
};

TEST_F(SlabCheckTest, SuperpositionDefaultsWithoutTheBlock) {
  load("[SEC_CONTROL]\n[END]\n");
  wa(330).reals.assign(wa(330).reals.size(), 7.0);
  zoz_read_sec_slab_and_girder(errors, warnings);
  EXPECT_EQ(comp.slab_girder_mode, 10);
  EXPECT_DOUBLE_EQ(comp.slab_action_stress[0], 0.0);
  EXPECT_DOUBLE_EQ(wa(330).real(1, 1, 1, 1, 1), 0.0);  // zeroed in full
  EXPECT_EQ(errors, 0);
}

TEST_F(SlabCheckTest, SuperpositionRowsByLoadCombination) {
  counts.slab_girder_cases = "死荷重"_sj;
  load("[SEC_SLAB_AND_GIRDER] 338\n"
       "自動計算 NO 1 2 3 4 5 6\n"
       "G1 S2 断面中 床版上面(合成) 1.5 2.5 7.5 8.5\n"
       "G2 S1 C3 下側鉄筋(鋼桁) 9.0\n"
       "G2 S9 C3 下側鉄筋(鋼桁) 9.0\n"
       "G2 S1 C3 側面 9.0\n"
       "G2\n"
       "自動計算 YES 0 0 0 0 0 0 橋軸優先\n"
       "G1 S1 断面左 床版上面(合成) 1\n"
       "[END]\n");
  zoz_read_sec_slab_and_girder(errors, warnings);
  EXPECT_EQ(comp.slab_girder_mode, 11);  // the YES row with a ninth word other than 断面優先
  EXPECT_DOUBLE_EQ(comp.slab_action_stress[5], 0.0);
  const WorkArray& s = wa(330);
  EXPECT_DOUBLE_EQ(s.reals[s.offset(1, 2, 3, 1, 1)], 1.5);
  EXPECT_DOUBLE_EQ(s.reals[s.offset(1, 2, 3, 1, 2)], 2.5);
  EXPECT_DOUBLE_EQ(s.reals[s.offset(1, 2, 3, 1, 3)], 0.0);
  EXPECT_DOUBLE_EQ(s.reals[s.offset(1, 2, 3, 1, 7)], 7.5);
  EXPECT_DOUBLE_EQ(s.reals[s.offset(1, 2, 3, 1, 8)], 8.5);
  EXPECT_DOUBLE_EQ(wa(331).real(2, 3, 4, 1), 9.0);  // one number only, on a cross line
  EXPECT_DOUBLE_EQ(s.reals[s.offset(1, 1, 1, 1, 1)], 0.0);  // after the YES row: not read
  EXPECT_EQ(errors, 3);
  const std::string title = " Unknown input in 338.[SEC_SLAB_AND_GIRDER]合成桁重ね合せ照査(主桁作用と床版作用)";
  EXPECT_THAT(listing(), ElementsAre(title, "    G2 S9 C3 下側鉄筋(鋼桁) 9.0", "    ", title,
                                     "    G2 S1 C3 側面 9.0", "    ", title, "    G2", "    "));
}

TEST_F(SlabCheckTest, SlabActionOnlyModeStoresTheFirstValue) {
  load("[SEC_SLAB_AND_GIRDER]\n"
       "自動計算 NO床版 1 2 3 4 5 6\n"
       "G1 S1 断面右 上側鉄筋(鋼桁) 1 2 3 4 5 6 7 8 9 10\n"
       "[END]\n");
  zoz_read_sec_slab_and_girder(errors, warnings);
  EXPECT_EQ(comp.slab_girder_mode, 20);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(comp.slab_action_stress[i], i + 1.0) << i;  // each in its place
  const WorkArray& s = wa(330);
  EXPECT_DOUBLE_EQ(s.reals[s.offset(1, 1, 2, 3, 1)], 1.0);
  EXPECT_DOUBLE_EQ(s.reals[s.offset(1, 1, 2, 3, 2)], 0.0);
  EXPECT_EQ(errors, 0);
}

TEST_F(SlabCheckTest, MinimumReinforcementStressStates) {
  load("[SEC_SLAB_MIN_REINFORCE] 339\n"
       "自動計算 NO\n"
       "G1 S1 C2 16 10 16 10 0.05 引張 1 2 3 4\n"
       "G1 S1 断面左 16 10 16 10 0.05 圧縮 1 2\n"
       "G1 S1 C3 16 10 16 10 0.05 中間 1\n"
       "[END]\n");
  zoz_read_sec_slab_min_reinforce(errors, warnings);
  EXPECT_EQ(comp.min_rebar_flag, 0);
  EXPECT_DOUBLE_EQ(wa(333).real(1, 2, 6), 1.0);
  EXPECT_DOUBLE_EQ(wa(333).real(1, 2, 10), 4.0);
  const WorkArray& s = wa(332);
  EXPECT_DOUBLE_EQ(s.reals[s.offset(1, 1, 1, 6)], -1.0);
  EXPECT_DOUBLE_EQ(s.reals[s.offset(1, 1, 1, 8)], 2.0);
  EXPECT_DOUBLE_EQ(s.reals[s.offset(1, 1, 1, 9)], 0.0);
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(listing(), ElementsAre(" Unknown input in 339.合成桁最小鉄筋量の照査[SEC_SLAB_MIN_REINFORCE]",
                                     "    G1 S1 C3 16 10 16 10 0.05 中間 1", "    "));
}

TEST_F(SlabCheckTest, CrackWidthFlagsAndValueCountByMethod) {
  counts.crack_method = "名高速"_sj;
  load("[SEC_SLAB_CRACK_SIZE] 340\n"
       "自動計算 NO幅\n"
       "G2 S2 C5 19 125 40 120 200 0.15 0.2\n"
       "G2 S2 C4 19 125 40 120 200\n"
       "[END]\n");
  zoz_read_sec_slab_crack_size(errors, warnings);
  EXPECT_EQ(comp.crack_width_flag, 2);
  EXPECT_DOUBLE_EQ(wa(335).real(2, 5, 7), 0.2);
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(listing(), ElementsAre(" Unknown input in 340.合成桁ひび割れ幅の照査[SEC_SLAB_CRACK_SIZE]",
                                     "    G2 S2 C4 19 125 40 120 200", "    "));
  load("[SEC_SLAB_CRACK_SIZE]\n自動計算 NO\n[END]\n");
  zoz_read_sec_slab_crack_size(errors, warnings);
  EXPECT_EQ(comp.crack_width_flag, 0);
}

}  // namespace
}  // namespace kavo::section::testing
