// The box-web reference word and distance that the design run presets per girder and web are the
// very tables the [SEC_WEB_T_MAT] reader fills and the box make-up reads: check runs of a box
// girder (G1) beside a plate girder (G2), with the real reader tables and the real 331 reader.
#include <string>

#include "drv_internal.hpp"
#include "drv_test_support.hpp"
#include "kavo/cp932.hpp"
#include "kavo/section/input/secblk_readers.hpp"

namespace kavo::section {
namespace {

using testing::DriverTest;

struct Side {
  double distance;
  const char* word;
};

struct Case {
  const char* what;
  double option_distance;   // DIS_CENTER_T_WEB_TO_EDGE as the 308 reader leaves it
  const char* option_word;
  std::int32_t automatic;   // AUTOMATIC_SECTION: -1 YES (the 331 positions are not taken), 0 NO
  const char* web_rows;     // rows of [SEC_WEB_T_MAT]
  Side box[2];              // G1, webs 1 and 2
};

class BoxWebReference : public DriverTest {
 protected:
  DrvServices services(const Case& c) {
    DrvServices s = recording_services(2);
    auto recorded = s.zoz_read_control_blocks;
    s.zoz_read_control_blocks = [=](Counter& lat, Counter& t, Counter& m, Counter& g, Counter& l, Counter& v,
                                    Counter& further) {
      recorded(lat, t, m, g, l, v, further);
      auto& rc = areas().run_control_area;
      rc.dis_center_t_web_to_edge_mm = c.option_distance;
      rc.dis_center_type = c.option_word;
      rc.automatic_section = c.automatic;
      areas().design_driver_area.section_point_capacity = 3;
    };
    // The reader tables as the run allocates them, before the presets.
    s.allocate_reader_tables = [] { secblk_allocate_tables(); };
    s.zoz_read_sec_box_web_name = [](Counter&) {
      auto& a = areas();
      a.girder_grid_area.box_girder = true;
      a.main_girder_model_area.girder_section_code(1) = 2;
      a.main_girder_model_area.girder_section_code(2) = 1;
    };
    s.zoz_read_section_blocks = [] {
      auto& a = areas();
      auto& m = a.main_girder_model_area;
      for (int g = 1; g <= 2; ++g) {
        a.girder_grid_area.main_girder_names(g) = "G" + std::to_string(g);
        m.section_count(g) = 1;
        m.section_names(g, 1) = "SEC1";
      }
    };
    s.zoz_read_web_t_mat = [](Counter& e, Counter& w) {
      auto& a = areas();
      bool skip = drv::truth(a.run_control_area.automatic_section);
      zoz_read_web_t_mat(a.design_driver_area.section_point_method, skip, drv::input_unit(),
                         drv::output_listing_unit, drv::check_listing_unit, e, w, 2);
    };
    return s;
  }
};

TEST_F(BoxWebReference, PresetReachesTheModelTablesAndTheWebRowsOverrideIt) {
  const Case cases[] = {
      {"box option defaults", 5.0, "IN", -1, "", {{5.0, "IN"}, {5.0, "IN"}}},
      {"308 row", 12.5, "OUT", -1, "", {{12.5, "OUT"}, {12.5, "OUT"}}},
      // Automatic sizing takes no positions from the file: the option stays.
      {"331 position ignored while sizing", 5.0, "IN", -1, "G1 G1 SEC1 SEC1 右 SM400 12 12 外 20\r\n",
       {{5.0, "IN"}, {5.0, "IN"}}},
      {"331 row on web 2", 5.0, "IN", 0, "G1 G1 SEC1 SEC1 右 SM400 12 12 外 20\r\nG2 G2 SEC1 SEC1 I SM400 9\r\n",
       {{5.0, "IN"}, {20.0, "OUT"}}},
      {"331 rows on both webs", 12.5, "OUT", 0, "G1 G1 SEC1 SEC1 両 SM400 12 12 中 0\r\n",
       {{0.0, "CENTER"}, {0.0, "CENTER"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AreasGuard fresh;
    open_run(std::string("TITLE: x\r\n[SEC_WEB_T_MAT] 331\r\n") + c.web_rows + "[END_SEC_WEB_T_MAT]\r\n[END_ALL]\r\n",
             start_check);
    const DesignOutcome o = drv_design_sections(services(c));
    ASSERT_FALSE(o.end_program) << o.reason;
    const auto& m = areas().main_girder_model_area;
    ASSERT_TRUE(m.web_position_code.in_bounds({2, 2}));
    for (int w = 1; w <= 2; ++w) {
      EXPECT_DOUBLE_EQ(m.web_position_distance(1, w), c.box[w - 1].distance) << "web " << w;
      EXPECT_EQ(m.web_position_code(1, w), c.box[w - 1].word) << "web " << w;
      // The plate girder's webs are centred whatever the box options say.
      EXPECT_DOUBLE_EQ(m.web_position_distance(2, w), 0.0) << "web " << w;
      EXPECT_EQ(m.web_position_code(2, w), "CENTER") << "web " << w;
    }
    if (c.web_rows[0] != '\0' && c.automatic == 0) {
      EXPECT_DOUBLE_EQ(m.web_plate_thickness(1, 1, 2, 1), 0.012) << "the row was read";
    }
  }
}

}  // namespace
}  // namespace kavo::section
