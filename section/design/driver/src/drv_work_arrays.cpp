// The table of the work arrays and the one allocation step every array follows.
#include "kavo/section/design/drv_work_arrays.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

#include "drv_internal.hpp"
#include "kavo/cp932.hpp"

namespace kavo::section {
namespace {

using X = ExtentSymbol;
using E = WorkElement;
using A = AllocCondition;

constexpr Extent G{X::G}, Gm1{X::Gm1}, C{X::C}, Cm1{X::Cm1}, C0{X::C0}, T{X::T}, M{X::M}, Sp{X::Sp}, Sp1{X::Sp1},
    V{X::V}, Rb{X::Rb}, Fu{X::Fu}, Ft{X::Ft}, B{X::B}, Q{X::Q}, Ks{X::Ks}, Kp{X::Kp}, Pl{X::Pl}, Rc1{X::Rc1},
    Rl1{X::Rl1}, Rl3{X::Rl3}, Ns{X::Ns}, Ns1{X::Ns1}, Np{X::Np}, Np1{X::Np1}, K{X::K}, S{X::S}, L{X::L}, C1{X::C1},
    Kw{X::Kw}, Km{X::Km}, Kh{X::Kh}, GmCm{X::GmCm}, C2{X::C2};
constexpr Extent n(int v) { return {X::fixed, static_cast<std::int16_t>(v)}; }

struct Row {
  int first, last;
  E element;
  int text_length;
  std::vector<Extent> dims;
  A condition = A::always;
  bool renew = false;
  int storage = 0;
};

WorkArraySpec spec_of(const Row& r) {
  WorkArraySpec s;
  s.first = static_cast<std::int16_t>(r.first);
  s.last = static_cast<std::int16_t>(r.last);
  s.element = r.element;
  s.text_length = static_cast<std::int16_t>(r.text_length);
  s.condition = r.condition;
  s.renew = r.renew;
  s.storage = static_cast<std::int16_t>(r.storage);
  s.rank = static_cast<std::uint8_t>(r.dims.size());
  for (std::size_t k = 0; k < r.dims.size(); ++k) s.dims[k] = r.dims[k];
  return s;
}

std::vector<WorkArraySpec> build_table() {
  const E Re = E::real, In = E::integer, Tx = E::text;
  const std::vector<Row> rows = {
      // ---- first group: run start, grid and names, points, analysis results ----
      {1, 1, Tx, 128, {n(500)}, A::always, true},
      {2, 3, Tx, 23, {n(500)}, A::always, true},
      {4, 4, Tx, 20, {G}}, {5, 5, Tx, 20, {C}}, {6, 6, Tx, 20, {T}}, {7, 7, Tx, 20, {M}},
      {8, 8, In, 0, {C}}, {9, 10, In, 0, {G}}, {11, 11, Re, 0, {G, C}}, {12, 12, In, 0, {G, C, n(2)}},
      {13, 13, In, 0, {Gm1, C}}, {14, 15, Re, 0, {M, C}}, {16, 16, Re, 0, {M, n(4)}},
      {17, 17, Re, 0, {M, C0, n(4), n(4)}}, {18, 18, Re, 0, {G, C, n(3)}}, {19, 19, Re, 0, {G, C, n(5)}},
      {20, 20, Re, 0, {M, T, n(3)}}, {21, 21, Re, 0, {G, T, n(3)}}, {22, 22, In, 0, {G, n(4)}},
      {23, 23, Re, 0, {G, C, n(2)}}, {24, 24, Re, 0, {G, C, n(4)}}, {25, 25, Re, 0, {G, C, n(3), n(4)}},
      {26, 26, Re, 0, {G, n(4), n(4)}}, {27, 27, Re, 0, {G, T}}, {28, 28, Re, 0, {M, T}}, {29, 29, Re, 0, {G, C}},
      {30, 30, Re, 0, {G, C, n(4)}}, {31, 32, Re, 0, {G, C, n(4), n(12)}}, {33, 33, In, 0, {G, C}},
      {34, 34, In, 0, {Sp, n(2)}}, {35, 35, Re, 0, {G, Sp1, n(4), n(6)}}, {36, 36, Re, 0, {G, C, n(4)}},
      {37, 37, In, 0, {G, C, n(2)}}, {38, 38, In, 0, {M, C, n(2)}}, {39, 39, In, 0, {Sp1}},
      {40, 40, Re, 0, {Sp1, n(4), n(6)}}, {41, 41, Re, 0, {G, Cm1, n(4), n(2), n(4)}},
      {42, 42, Re, 0, {G, Cm1, n(4), n(2)}}, {43, 46, Re, 0, {G, Cm1, n(2)}}, {47, 51, Re, 0, {Gm1, C, n(2)}},
      {52, 52, Re, 0, {G, C}}, {53, 53, Re, 0, {G, C, n(7)}}, {54, 54, In, 0, {G}}, {55, 55, Re, 0, {M, C, n(7)}},
      {56, 56, Re, 0, {G, C, n(2)}}, {57, 57, Re, 0, {G, C0, n(4), n(4)}}, {58, 58, In, 0, {G, Cm1, n(2)}},
      {59, 59, Re, 0, {G, Cm1, V, n(2)}}, {60, 61, Re, 0, {G, C, V, n(2)}}, {62, 62, Tx, 20, {G, C, V, n(2)}},
      {63, 63, In, 0, {G, C, V, n(2)}}, {64, 64, In, 0, {G, Cm1, V, n(2), n(4)}},
      {65, 66, In, 0, {G, Cm1, V, n(2), n(2)}}, {67, 68, Re, 0, {G, Cm1, V, n(2), n(4)}},
      {69, 69, Tx, 20, {G, Cm1, V, n(2), n(4)}}, {70, 70, Re, 0, {G, Cm1, V, n(2), n(4)}},
      {71, 71, In, 0, {G, Cm1, V, n(2), n(2)}}, {72, 72, In, 0, {G, Cm1, V, n(2), n(4)}},
      {73, 74, Re, 0, {G, Cm1, V, n(2), n(4)}}, {75, 75, Tx, 20, {G, Cm1, V, n(2), n(4)}},
      {76, 80, Re, 0, {G, Cm1, V, n(2), n(4)}}, {81, 81, In, 0, {G, Cm1, V, n(2), n(4)}},
      {82, 82, In, 0, {C, n(20), n(2)}}, {83, 83, Re, 0, {C, n(20), n(2)}}, {84, 86, Re, 0, {C, n(20)}},
      {87, 88, In, 0, {G, C, V, n(2), n(3)}}, {89, 89, Re, 0, {G, C, n(2), n(4)}}, {90, 90, Re, 0, {G, C}},
      {91, 91, In, 0, {G}}, {92, 99, Re, 0, {G, C, n(2)}}, {100, 102, Re, 0, {G, C, n(2), n(2)}},
      {103, 103, Re, 0, {G, C}}, {104, 104, Re, 0, {G, C, n(2)}}, {105, 105, In, 0, {G}},
      {106, 106, In, 0, {G, Rb}}, {107, 113, Re, 0, {G, Rb}}, {114, 115, In, 0, {G, Rb}},
      {116, 116, Tx, 20, {G, C, n(2), Ft}, A::fatigue}, {117, 117, Tx, 20, {G, C, n(2), Ft, n(4)}, A::fatigue},
      {118, 118, Tx, 20, {G, C, n(2), Ft}, A::fatigue}, {119, 119, Tx, 20, {G, C, n(2), Ft, n(4)}, A::fatigue},
      {120, 121, Re, 0, {G, C, n(2), Fu}, A::fatigue_user}, {122, 122, Re, 0, {G, C, n(2), n(2)}},
      {123, 123, In, 0, {G, C}}, {124, 124, Re, 0, {G, C, n(2), n(2)}}, {125, 126, Re, 0, {G, C, n(2), n(2), n(2)}},
      {127, 127, Re, 0, {G, C, n(2), n(2)}}, {128, 128, In, 0, {G, G}}, {129, 129, Re, 0, {G, C, n(15)}},
      {130, 130, Re, 0, {C, n(3)}},
      // ---- first group continued: supports, segments, points, box lines, sections ----
      {131, 131, In, 0, {G}}, {132, 132, In, 0, {G, B}}, {133, 133, In, 0, {G, C}}, {134, 136, Re, 0, {G, B}},
      {137, 137, Tx, 20, {Q}, A::always, true}, {138, 138, In, 0, {Q}, A::always, true},
      {139, 139, In, 0, {C}, A::always, true}, {140, 142, Re, 0, {G, n(2)}}, {143, 143, Tx, 20, {G}},
      {144, 144, In, 0, {G}}, {145, 146, In, 0, {Pl}, A::always, true}, {147, 148, In, 0, {G}},
      {149, 149, Tx, 20, {G, Ks}}, {150, 150, Tx, 20, {G, Kp}}, {151, 152, In, 0, {G, Kp, n(2)}},
      {153, 153, Re, 0, {G, Kp, n(2)}}, {154, 154, In, 0, {G, Kp, n(2)}}, {155, 156, In, 0, {G, Ks, n(2)}},
      {157, 157, Re, 0, {G, Ks, n(2)}}, {158, 158, Re, 0, {G, Kp, n(2)}}, {159, 159, Re, 0, {G, Ks, n(2), n(2)}},
      {160, 160, In, 0, {G, C, V, n(2), n(2)}, A::box}, {161, 161, Re, 0, {G, C0, n(4), n(4), n(4)}, A::box},
      {162, 162, Re, 0, {G, C, n(7), n(2)}, A::box}, {163, 167, Re, 0, {G, C, n(4)}, A::box},
      {168, 169, Re, 0, {G, C, n(2)}, A::box}, {170, 170, Re, 0, {G, C, n(2), n(2)}, A::box},
      {171, 171, Re, 0, {G, C, n(2)}, A::box}, {172, 172, Re, 0, {G, n(4)}}, {173, 174, In, 0, {G}},
      {175, 175, Re, 0, {n(4), M, n(3)}}, {176, 176, Re, 0, {n(4), G, n(3)}},
      {177, 180, Re, 0, {G, C, Rc1, n(2)}, A::box}, {181, 181, In, 0, {G, C, n(2)}, A::box},
      {182, 182, Re, 0, {G, C, Rc1, n(2), n(3)}, A::box}, {183, 183, Re, 0, {G, Ns, n(2), n(4)}, A::box},
      {184, 184, Re, 0, {G}, A::box}, {185, 185, Tx, 6, {G}, A::box},
      {186, 186, Re, 0, {G, Ns, n(2), n(4)}}, {187, 187, Tx, 20, {G, Ns}}, {188, 188, Re, 0, {G, n(2)}},
      {189, 189, Tx, 6, {G, n(2)}}, {190, 192, In, 0, {G, Ns, n(4)}}, {193, 196, Re, 0, {G, Ns, n(4)}},
      {197, 198, Tx, 20, {G, Ns}}, {199, 199, In, 0, {G, Np, n(2), n(2)}}, {200, 201, Re, 0, {G, Np, n(2), n(2)}},
      {202, 205, Re, 0, {G, Np, n(2)}}, {206, 206, Re, 0, {G, Np, n(2), n(2)}},
      {207, 207, Re, 0, {G, Ns, n(2), n(4)}}, {208, 208, Re, 0, {G, Ns, n(2), n(2)}}, {209, 209, In, 0, {G, Ns}},
      {210, 212, Re, 0, {G}}, {213, 215, Re, 0, {G, n(2)}}, {216, 218, Re, 0, {G, C, V, n(2)}},
      {219, 220, Re, 0, {G, C, V}}, {221, 223, Re, 0, {G, C, V, n(2)}}, {224, 224, Re, 0, {G, C, n(5)}},
      {225, 228, In, 0, {G, Ns, n(2)}}, {229, 230, In, 0, {G, Ns, n(2), n(2)}}, {231, 231, Tx, 256, {G, Ns, n(2)}},
      {232, 233, In, 0, {G}}, {234, 234, In, 0, {G, Ns}}, {235, 236, In, 0, {G}}, {237, 237, In, 0, {G, Np}},
      {238, 239, In, 0, {G}}, {240, 240, In, 0, {G, Ns, n(4)}}, {241, 242, Re, 0, {G, Ns, n(4)}},
      {243, 246, Re, 0, {G, Cm1, n(7)}, A::composite},
      {247, 247, Re, 0, {G, Cm1, n(1)}, A::not_composite, false, 243},
      {248, 248, Re, 0, {G, Cm1, n(1)}, A::not_composite, false, 244},
      {249, 249, Re, 0, {G, Cm1, n(1)}, A::not_composite, false, 245},
      {250, 250, Re, 0, {G, Cm1, n(1)}, A::not_composite, false, 246},
      {251, 255, Re, 0, {G, Ns, n(4), K}}, {256, 256, Re, 0, {G, Ns, n(4), n(4), K}},
      {257, 257, Re, 0, {G, Ns, n(3), n(6), S}},
      // ---- second group: section-point, splice-point, cross-line and panel tables ----
      {258, 259, Re, 0, {G, Ns, n(3), n(6), S}, A::composite}, {260, 261, Re, 0, {G, Ns, n(4), n(4), K}, A::composite},
      {262, 262, Re, 0, {G, Ns, n(4), n(4), n(2)}, A::composite}, {263, 263, Re, 0, {G, Ns, n(3), n(2), S}},
      {264, 264, Re, 0, {G, Ns, n(3), n(2), n(2)}}, {265, 265, Re, 0, {G, Ns, n(3), n(4), S}},
      {266, 266, Re, 0, {G, Ns, n(3), n(2), L}}, {267, 267, Re, 0, {G, Ns, n(3), n(4), L}},
      {268, 268, Re, 0, {G, Ns, n(3), n(2), n(2)}}, {269, 269, In, 0, {G, Ns, n(3), n(2)}},
      {270, 270, Re, 0, {G, Ns, n(3), n(2)}}, {273, 273, In, 0, {G, Ns, n(2), n(2)}}, {274, 274, Re, 0, {G, Ns, n(2)}},
      {275, 275, Re, 0, {G, Ns1, n(4), n(6)}}, {276, 276, Re, 0, {G, Ns1, n(8), n(6)}},
      {277, 277, Re, 0, {G, Np, n(4), n(6)}}, {278, 282, Re, 0, {G, Np, n(2), K}},
      {283, 283, Re, 0, {G, Np, n(2), n(2), K}}, {284, 284, Re, 0, {G, Np, n(2), n(11), S}},
      {285, 286, Re, 0, {G, Np, n(2), n(2), S}, A::composite}, {287, 288, Re, 0, {G, Np, n(2), n(2), K}, A::composite},
      {289, 289, Re, 0, {G, Np, n(2), n(4), n(2)}, A::composite}, {290, 291, Re, 0, {G, Np, n(2), n(4), S}},
      {292, 293, Re, 0, {G, Np, n(2), n(4), L}}, {294, 294, Re, 0, {G, Np, n(2), n(2), n(2)}},
      {295, 295, In, 0, {G, Np, n(2), n(2)}}, {296, 296, In, 0, {G, Np, n(6), n(5)}},
      {297, 297, Re, 0, {G, Np, n(6), n(5)}}, {298, 298, Re, 0, {G, Np, n(6), n(8)}}, {299, 299, Re, 0, {G, Np, n(2)}},
      {300, 300, In, 0, {G, Np, n(2)}, A::box}, {301, 301, Re, 0, {G, Np, n(2), Rl1}, A::box},
      {302, 302, Re, 0, {G, Np, n(2), n(2)}, A::box}, {303, 303, In, 0, {G, Np, n(2), Rl1}, A::box},
      {304, 304, Re, 0, {G, Np, n(2), Rl1}, A::box}, {305, 305, Re, 0, {G, Np, n(2), Rl1, n(2)}, A::box},
      {306, 307, Re, 0, {G, Np, n(2), n(2)}, A::box}, {308, 308, Re, 0, {G, Np, n(2), Rl3}, A::box},
      {309, 309, Re, 0, {n(2), Rl1}}, {310, 310, In, 0, {n(2), Rl1}}, {311, 311, Re, 0, {n(2), Rl1}},
      {312, 312, Re, 0, {n(2), Rl1, n(2)}}, {313, 313, Re, 0, {n(2), Rl3}}, {314, 318, Re, 0, {G, C, K}},
      {319, 319, Re, 0, {G, C, n(2), n(2), K}}, {320, 320, Re, 0, {G, C, n(6), S}},
      {321, 322, Re, 0, {G, C, n(6), S}, A::composite}, {323, 324, Re, 0, {G, C, n(2), n(2), K}, A::composite},
      {325, 325, Re, 0, {G, C, n(4), n(2)}, A::composite}, {326, 329, Re, 0, {G, C, n(4), n(2)}, A::composite_iter},
      {330, 330, Re, 0, {G, Ns, n(3), n(4), n(12)}, A::composite}, {331, 331, Re, 0, {G, C, n(4), n(12)}, A::composite},
      {332, 332, Re, 0, {G, Ns, n(3), n(10)}, A::composite}, {333, 333, Re, 0, {G, C, n(10)}, A::composite},
      {334, 334, Re, 0, {G, Ns, n(3), n(11)}, A::composite}, {335, 335, Re, 0, {G, C, n(11)}, A::composite},
      {336, 336, Re, 0, {G, C, n(2), S}}, {337, 337, Re, 0, {G, C, n(4), S}}, {338, 338, Re, 0, {G, C, n(2), L}},
      {339, 339, Re, 0, {G, C, n(4), L}}, {340, 340, Re, 0, {G, C, n(2), n(2)}}, {341, 341, In, 0, {G, C, n(2)}},
      {342, 342, Re, 0, {G, C, n(2)}}, {345, 345, Re, 0, {G, Np, n(2), n(2), n(4)}},
      {346, 350, Re, 0, {G, C, n(2)}}, {351, 353, Re, 0, {G, C, n(2), n(2)}}, {354, 355, Re, 0, {G, C, n(2)}},
      {356, 356, Re, 0, {G, C, n(2), n(2), n(4)}}, {357, 357, In, 0, {n(2), G, Np, n(4), n(2), n(2)}},
      {358, 358, Re, 0, {n(2), G, Np, n(4), n(2), n(2)}}, {359, 359, Re, 0, {n(2), G, Np, n(4), n(2), n(2), n(12)}},
      {360, 360, In, 0, {G, Np, n(4)}}, {361, 361, In, 0, {G, Np, n(4), n(2)}}, {362, 362, Tx, 256, {G, Ns, n(4)}},
      {363, 363, Re, 0, {G, Ns, n(3), n(2)}}, {364, 364, Re, 0, {G, Cm1, V, n(2)}},
      {365, 369, Re, 0, {G, C, n(2), V, K}}, {370, 370, Re, 0, {G, C, n(2), V, n(2), n(2), K}},
      {371, 371, Re, 0, {G, C, n(2), V, n(6), S}}, {372, 373, Re, 0, {G, C, n(2), V, n(2), S}, A::composite},
      {374, 375, Re, 0, {G, C, n(2), V, n(2), n(2), K}, A::composite},
      {376, 376, Re, 0, {G, C, n(2), V, n(4), n(2)}, A::composite}, {377, 377, Re, 0, {G, C, n(2), V, n(2), S}},
      {378, 378, Re, 0, {G, C, n(2), V, n(4), S}}, {379, 379, Re, 0, {G, C, n(2), V, n(2), L}},
      {380, 380, Re, 0, {G, C, n(2), V, n(4), L}}, {381, 381, Re, 0, {G, C, n(2), V, n(2), n(2)}},
      {382, 382, In, 0, {G, C, n(2), V, n(2)}}, {383, 383, Re, 0, {G, C, n(2), V, n(2)}},
      // ---- drafting input and box-girder ribs ----
      {386, 386, Re, 0, {G, Np1, n(2)}}, {387, 389, In, 0, {G, Np1, n(2)}}, {390, 390, Re, 0, {n(2), Gm1}},
      {391, 392, In, 0, {n(2), Gm1}}, {393, 393, In, 0, {G, C}}, {394, 394, Tx, 20, {G, C, Kw}},
      {395, 395, Re, 0, {G, C, n(9), Kw}}, {396, 396, In, 0, {G, B}}, {397, 397, Re, 0, {G, B, n(4), n(2)}},
      {398, 398, Re, 0, {G, B, n(5), n(2)}}, {399, 400, In, 0, {G, B, n(2), n(2)}}, {401, 406, Re, 0, {G, B, n(2)}},
      {407, 407, Tx, 20, {G, B, n(2)}}, {408, 408, In, 0, {G, n(2)}, A::box}, {409, 409, In, 0, {G, C, n(2)}, A::box},
      {410, 411, In, 0, {G, C1, n(2)}, A::box}, {412, 412, In, 0, {G, C1, n(2), n(2)}, A::box},
      {413, 413, Re, 0, {G, C1, Rl1, n(2), n(2)}, A::box}, {414, 414, Re, 0, {G, C2}, A::box},
      {415, 415, Re, 0, {G, B, n(2)}}, {416, 416, In, 0, {G, B, n(2)}}, {417, 419, Re, 0, {G, B, n(2)}},
      {420, 420, In, 0, {G, B, n(2)}}, {421, 425, Re, 0, {G, B, n(2)}}, {426, 426, In, 0, {G, B, n(2)}},
      {427, 427, Re, 0, {G, B, n(2)}}, {428, 428, Tx, 20, {G, B}}, {429, 429, Re, 0, {G, B, n(9)}},
      {430, 431, In, 0, {G, B, n(3)}}, {432, 433, Tx, 20, {G, B}}, {434, 434, Re, 0, {G, B, n(19)}},
      {435, 435, In, 0, {G, C}}, {436, 436, Tx, 20, {G, C, n(3), Km}}, {437, 437, Re, 0, {G, C, n(2), Km}},
      {438, 438, In, 0, {G, C, Km}}, {439, 439, In, 0, {G, Np}}, {440, 440, Tx, 20, {G, Np, n(2), Kh}},
      {441, 441, Re, 0, {G, Np, n(2), Kh}}, {442, 442, In, 0, {M}}, {443, 448, Re, 0, {G, n(2), n(2)}},
      {449, 449, Tx, 20, {G, n(2), n(2)}}, {450, 454, Re, 0, {G, C, Rc1, n(2)}}, {455, 455, In, 0, {G, Np}},
      {456, 456, In, 0, {G}}, {457, 457, In, 0, {C, Gm1}}, {458, 458, In, 0, {C}},
      {459, 459, In, 0, {GmCm, n(2), n(2)}}, {460, 460, In, 0, {G, Np}}, {461, 461, In, 0, {G}},
      {462, 462, In, 0, {C, Gm1}}, {463, 463, In, 0, {C}}, {464, 464, In, 0, {GmCm, n(2), n(2)}},
  };
  std::vector<WorkArraySpec> table;
  table.reserve(rows.size());
  for (const Row& r : rows) table.push_back(spec_of(r));
  return table;
}

long clamp0(long v) { return v < 0 ? 0 : v; }

long extent_value(Extent e) {
  const auto& a = areas();
  const auto& d = a.design_driver_area;
  const auto& k = a.design_counts_area;
  const long g = drv::count_g(), c = drv::count_c();
  switch (e.symbol) {
    case X::fixed: return e.value;
    case X::G: return clamp0(g);
    case X::Gm1: return g >= 1 ? g - 1 : 0;
    case X::C: return clamp0(c);
    case X::Cm1: return c >= 1 ? c - 1 : 0;
    case X::C0: return c >= 0 ? c + 1 : 0;  // indices 0..C
    case X::T: return clamp0(d.transverse_section_count);
    case X::M: return clamp0(drv::count_m());
    case X::Sp: return clamp0(a.main_girder_model_area.span_count);
    case X::Sp1: return clamp0(a.main_girder_model_area.span_count + 1L);
    case X::V: return clamp0(d.v_stiffener_bound);
    case X::Rb: return clamp0(d.rebar_range_bound);
    case X::Fu: return clamp0(k.fatigue_user_class_count);
    case X::Ft: return clamp0(k.fatigue_class_count);
    case X::B: return clamp0(d.girder_support_max);
    case X::Q: return clamp0(d.camber_case_count);
    case X::Ks: return clamp0(d.section_point_capacity);
    case X::Kp: return clamp0(d.splice_point_capacity);
    case X::Pl: return clamp0(d.continuous_segment_count);
    case X::Rc1: return clamp0(d.cross_rib_bound + 1L);
    case X::Rl1: return clamp0(d.long_rib_bound + 1L);
    case X::Rl3: return clamp0(d.long_rib_bound + 3L);
    case X::Ns: return clamp0(d.section_point_bound);
    case X::Ns1: return clamp0(d.section_point_bound + 1L);
    case X::Np: return clamp0(d.splice_point_bound);
    case X::Np1: return clamp0(d.splice_point_bound + 1L);
    case X::K: return clamp0(k.section_step_count);
    case X::S: return clamp0(k.stress_component_count);
    case X::L: return clamp0(k.load_case_count);
    case X::C1: return clamp0(d.cross_panel_bound);
    case X::Kw: return clamp0(k.water_drip_slot_count);
    case X::Km: return clamp0(k.manhole_slot_count);
    case X::Kh: return clamp0(k.hand_hole_slot_count);
    case X::GmCm: return clamp0((g >= 1 ? g - 1 : 0) * (c >= 1 ? c - 1 : 0));
    case X::C2: return clamp0(2 * c);
  }
  return 0;
}

// ---- storage: the arrays with a field of their own, and the numbered store ----------------
struct Slot {
  std::function<bool()> allocated;
  std::function<void(const std::vector<long>&)> allocate;
  std::function<void()> release;
  std::function<std::size_t()> size;
  std::function<void(const WorkValue&)> fill;
};

template <class T>
void assign(T& element, const WorkValue& v) {
  if constexpr (std::is_same_v<T, double>) {
    if (const double* r = std::get_if<double>(&v)) element = *r;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) element = *i;
  } else {
    if (const std::string* t = std::get_if<std::string>(&v)) element = *t;
  }
}

template <class T, std::size_t R>
Slot typed_slot(Array<T, R>& a) {
  Slot s;
  s.allocated = [&a] { return a.allocated(); };
  s.allocate = [&a](const std::vector<long>& ext) {
    // A named field bound to a table of another rank would be indexed wrongly everywhere.
    if (ext.size() != R) throw std::logic_error("work array bound to a field of another rank");
    std::array<long, R> e{};
    for (std::size_t k = 0; k < R; ++k) e[k] = k < ext.size() ? ext[k] : 0;
    std::apply([&a](auto... x) { a.resize(x...); }, e);
  };
  s.release = [&a] { a.clear(); };
  s.size = [&a] { return a.size(); };
  s.fill = [&a](const WorkValue& v) {
    for (T& x : a) assign(x, v);
  };
  return s;
}

Slot store_slot(int number) {
  WorkArray& w = areas().work_array_area(number);
  const WorkArraySpec* reader_spec = work_array_spec(number);
  Slot s;
  s.allocated = [&w] { return w.allocated; };
  s.allocate = [&w, reader_spec](const std::vector<long>& ext) {
    w = WorkArray{};
    w.element = reader_spec->element;
    w.text_length = reader_spec->text_length;
    w.rank = ext.size();
    for (std::size_t k = 0; k < ext.size(); ++k) {
      w.extent[k] = ext[k];
      w.lower[k] = reader_spec->dims[k].symbol == X::C0 ? 0 : 1;
    }
    w.allocated = true;
    const std::size_t n = w.size();
    if (w.element == E::real) w.reals.assign(n, 0.0);
    if (w.element == E::integer) w.integers.assign(n, 0);
    if (w.element == E::text) w.texts.assign(n * static_cast<std::size_t>(w.text_length), ' ');
  };
  s.release = [&w] { w = WorkArray{}; };
  s.size = [&w] { return w.size(); };
  s.fill = [&w](const WorkValue& v) {
    if (const double* r = std::get_if<double>(&v)) std::fill(w.reals.begin(), w.reals.end(), *r);
    if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) std::fill(w.integers.begin(), w.integers.end(), *i);
    if (const std::string* t = std::get_if<std::string>(&v)) {
      const std::string one = fit(*t, static_cast<std::size_t>(w.text_length));
      for (std::size_t p = 0; p + one.size() <= w.texts.size(); p += one.size()) w.texts.replace(p, one.size(), one);
    }
  };
  return s;
}

// The arrays whose readers and users already reach them through a named field.
Slot slot_of(int number) {
  auto& a = areas();
  auto& grid = a.girder_grid_area;
  auto& model = a.main_girder_model_area;
  auto& reg = a.keyword_registry_area;
  auto& res = a.section_result_area;
  switch (number) {
    case 1: return typed_slot(a.design_driver_area.analysis_trailer_lines);
    case 2: return typed_slot(reg.registry_upper);
    case 3: return typed_slot(reg.registry_lower);
    case 4: return typed_slot(grid.main_girder_names);
    case 5: return typed_slot(grid.cross_line_names);
    case 7: return typed_slot(grid.line_names);
    case 9: return typed_slot(model.first_cross_line);
    case 11: return typed_slot(model.girder_station);
    case 31: return typed_slot(model.section_force);
    case 34: return typed_slot(model.support_line);
    case 35: return typed_slot(model.support_reaction);
    case 129: return typed_slot(model.deflection);
    // PointForceSplineTable and CheckPointOffsetTable: the moment curves fill them.
    case 41: return typed_slot(a.girder_line_spline_area.girder_moment_coeffs);
    case 42: return typed_slot(a.girder_line_spline_area.girder_moment_peaks);
    case 131: return typed_slot(model.girder_span_count);
    case 132: return typed_slot(model.girder_support_line);
    case 134: return typed_slot(model.support_update_1);
    case 135: return typed_slot(model.support_update_2);
    case 136: return typed_slot(model.support_update_3);
    case 10: return typed_slot(model.panel_count);
    case 16: return typed_slot(model.line_end);
    case 33: return typed_slot(model.girder_point_kind);
    case 54: return typed_slot(model.girder_section_code);
    case 133: return typed_slot(model.support_number);
    case 145: return typed_slot(model.segment_first);
    case 146: return typed_slot(model.segment_last);
    // Girder design status (girder_design_status): the [SEC_LIMIT_VALUE] reader marks girders
    // not designed (1) or virtual (2) in this field.
    case 144: return typed_slot(model.limit_value_mark);
    case 147: return typed_slot(model.section_count);
    case 148: return typed_slot(model.splice_count);
    case 155: return typed_slot(model.section_cross_line);
    case 150: return typed_slot(model.splice_names);
    case 172: return typed_slot(model.girder_end);
    // The plate tables of the sections: the readers of 331/332, the sizing and the checks
    // share these fields (four slots: start, end, check points 1 and 2).
    case 186: return typed_slot(model.section_web_height);
    case 187: return typed_slot(model.web_material);
    // The box-web reference distance and word: the [SEC_WEB_T_MAT] reader overrides the preset
    // per girder and web, and the box make-up reads the same fields.
    case 188: return typed_slot(model.web_position_distance);
    case 189: return typed_slot(model.web_position_code);
    case 193: return typed_slot(model.upper_flange_width);
    case 194: return typed_slot(model.upper_flange_thickness);
    case 195: return typed_slot(model.lower_flange_width);
    case 196: return typed_slot(model.lower_flange_thickness);
    case 197: return typed_slot(model.upper_flange_material);
    case 198: return typed_slot(model.lower_flange_material);
    case 207: return typed_slot(model.web_plate_thickness);
    case 362: return typed_slot(model.plate_decision_text);
    // The result tables of the section calculation (section_result_tables.hpp).
    case 225: return typed_slot(res.FlangeGoverningSetTable);
    case 226: return typed_slot(res.FlangeGoverningPlaceTable);
    case 227: return typed_slot(res.WebShearPlaceTable);
    case 228: return typed_slot(res.WebShearSetTable);
    case 229: return typed_slot(res.WebCombinedPlaceTable);
    case 230: return typed_slot(res.WebCombinedSetTable);
    case 231: return typed_slot(res.StiffenerCheckTextTable);
    case 241: return typed_slot(res.PositionRadiusTable);
    case 251: return typed_slot(res.SectionPointResultSet.area);
    case 252: return typed_slot(res.SectionPointResultSet.inertia);
    case 253: return typed_slot(res.SectionPointResultSet.lateral_inertia);
    case 254: return typed_slot(res.SectionPointResultSet.torsion);
    case 255: return typed_slot(res.SectionPointResultSet.axis);
    case 256: return typed_slot(res.SectionPointResultSet.steel_edges);
    case 257: return typed_slot(res.PositionSteelStressTable);
    case 258: return typed_slot(res.PositionConcreteStressTable);
    case 259: return typed_slot(res.PositionRebarStressTable);
    case 260: return typed_slot(res.SectionPointResultSet.slab_faces);
    case 261: return typed_slot(res.SectionPointResultSet.reinforcement);
    case 262: return typed_slot(res.PositionSecondaryForceTable);
    case 263: return typed_slot(res.PositionShearStressTable);
    case 265: return typed_slot(res.PositionCaseCombinedTable);
    case 266: return typed_slot(res.PositionCaseAllowableTable);
    case 267: return typed_slot(res.PositionCaseAuxTable);
    case 268: return typed_slot(res.PositionShearAllowableTable);
    case 270: return typed_slot(res.PositionGoverningSetTable);
    case 273: return typed_slot(res.FlangeMinimumThicknessTable);
    case 274: return typed_slot(res.SectionRibMinimumTable);
    case 275: return typed_slot(res.BoundaryForceTable);
    case 276: return typed_slot(res.CheckPointForceTable);
    case 277: return typed_slot(model.splice_force);
    case 278: return typed_slot(res.JointResultSet.area);
    case 279: return typed_slot(res.JointResultSet.inertia);
    case 280: return typed_slot(res.JointResultSet.lateral_inertia);
    case 281: return typed_slot(res.JointResultSet.torsion);
    case 282: return typed_slot(res.JointResultSet.axis);
    case 283: return typed_slot(res.JointResultSet.steel_edges);
    case 284: return typed_slot(res.JointSteelStressTable);
    case 292: return typed_slot(res.SpliceAllowableStressTable);
    case 287: return typed_slot(res.JointResultSet.slab_faces);
    case 288: return typed_slot(res.JointResultSet.reinforcement);
    case 314: return typed_slot(res.GirderPointResultSet.area);
    case 315: return typed_slot(res.GirderPointResultSet.inertia);
    case 316: return typed_slot(res.GirderPointResultSet.lateral_inertia);
    case 317: return typed_slot(res.GirderPointResultSet.torsion);
    case 318: return typed_slot(res.GirderPointResultSet.axis);
    case 319: return typed_slot(res.GirderPointResultSet.steel_edges);
    case 320: return typed_slot(res.NodeSteelStressTable);
    case 321: return typed_slot(res.NodeConcreteStressTable);
    case 322: return typed_slot(res.NodeRebarStressTable);
    case 323: return typed_slot(res.GirderPointResultSet.slab_faces);
    case 324: return typed_slot(res.GirderPointResultSet.reinforcement);
    case 325: return typed_slot(res.NodeSecondaryForceTable);
    case 336: return typed_slot(res.NodeShearStressTable);
    case 337: return typed_slot(res.NodeCaseCombinedTable);
    case 338: return typed_slot(res.NodeCaseAllowableTable);
    case 339: return typed_slot(res.NodeCaseAuxTable);
    case 340: return typed_slot(res.NodeShearAllowableTable);
    case 342: return typed_slot(res.NodeGoverningSetTable);
    case 351: return typed_slot(res.NodeUpperStressC2Table);
    case 352: return typed_slot(res.NodeUpperStressC3Table);
    case 353: return typed_slot(res.NodeShearC2MagnitudeTable);
    case 363: return typed_slot(res.SectionPanelCheckTable);
    case 364: return typed_slot(res.SubPanelCheckTable);
    case 365: return typed_slot(res.SubPanelResultSet.area);
    case 366: return typed_slot(res.SubPanelResultSet.inertia);
    case 367: return typed_slot(res.SubPanelResultSet.lateral_inertia);
    case 368: return typed_slot(res.SubPanelResultSet.torsion);
    case 369: return typed_slot(res.SubPanelResultSet.axis);
    case 370: return typed_slot(res.SubPanelResultSet.steel_edges);
    case 371: return typed_slot(res.SubPanelSteelStressTable);
    case 372: return typed_slot(res.SubPanelConcreteStressTable);
    case 373: return typed_slot(res.SubPanelRebarStressTable);
    case 374: return typed_slot(res.SubPanelResultSet.slab_faces);
    case 375: return typed_slot(res.SubPanelResultSet.reinforcement);
    case 376: return typed_slot(res.SubPanelSecondaryForceTable);
    case 377: return typed_slot(res.SubPanelShearStressTable);
    case 378: return typed_slot(res.SubPanelCaseCombinedTable);
    case 379: return typed_slot(res.SubPanelCaseAllowableTable);
    case 380: return typed_slot(res.SubPanelCaseAuxTable);
    case 381: return typed_slot(res.SubPanelShearAllowableTable);
    case 383: return typed_slot(res.SubPanelGoverningSetTable);
    // The fatigue tables: the fatigue-block readers store into FatigueInputArea.
    case 116: return typed_slot(a.fatigue_input_area.PanelPointClass);
    case 117: return typed_slot(a.fatigue_input_area.PanelPointFinishClass);
    case 118: return typed_slot(a.fatigue_input_area.CrossBeamClass);
    case 119: return typed_slot(a.fatigue_input_area.CrossBeamFinishClass);
    case 120: return typed_slot(a.fatigue_input_area.PanelPointUserDistance);
    case 121: return typed_slot(a.fatigue_input_area.CrossBeamUserDistance);
    case 122: return typed_slot(a.fatigue_input_area.SwayFlangeGap);
    case 123: return typed_slot(a.fatigue_input_area.LateralGussetCount);
    case 124: return typed_slot(a.fatigue_input_area.LateralSwayLength);
    case 125: return typed_slot(a.fatigue_input_area.LateralGussetThickness);
    case 126: return typed_slot(a.fatigue_input_area.LateralGussetGap);
    case 127: return typed_slot(a.fatigue_input_area.HangerGap);
    default: return store_slot(number);
  }
}

bool condition_holds(AllocCondition c) {
  const auto& d = areas().design_driver_area;
  const auto& k = areas().design_counts_area;
  switch (c) {
    case A::always: return true;
    case A::fatigue: return k.fatigue_check_count > 0;
    case A::fatigue_user: return k.fatigue_check_count > 0 && k.fatigue_user_class_count > 0;
    case A::composite: return drv::composite_run();
    case A::composite_iter: return drv::composite_run() && d.recalc_request < 101;
    case A::not_composite: return !drv::composite_run();
    case A::box: return drv::box_names();
  }
  return false;
}

std::size_t element_length(const WorkArraySpec& s) {
  switch (s.element) {
    case E::real: return 8;
    case E::integer: return 4;
    case E::text: return static_cast<std::size_t>(s.text_length);
  }
  return 8;
}

void allocate_one(int number) {
  const WorkArraySpec* reader_spec = work_array_spec(number);
  if (reader_spec == nullptr || !condition_holds(reader_spec->condition)) return;
  Slot slot = slot_of(reader_spec->storage != 0 ? reader_spec->storage : number);
  if (reader_spec->renew) slot.release();
  if (slot.allocated()) return;
  const std::vector<long> ext = work_array_extents(number);
  // The byte size in 64-bit arithmetic; more than 2^31-1 bytes is refused as a size overflow.
  long double bytes = static_cast<long double>(element_length(*reader_spec));
  for (long e : ext) bytes *= static_cast<long double>(e);
  if (bytes > static_cast<long double>(std::numeric_limits<std::int32_t>::max())) {
    std::string dims;
    for (long e : ext) dims += (dims.empty() ? "" : " x ") + std::to_string(e);
    drv::stop_run(1, "work array " + std::to_string(number) + " too large (" + dims + ")",
                  "作業配列 "_sj + std::to_string(number) + " の大きさ ("_sj + dims +
                      ") が上限を超えます．入力データの個数を確認してください．"_sj);
  }
  slot.allocate(ext);
}

}  // namespace

const std::vector<WorkArraySpec>& work_array_table() {
  static const std::vector<WorkArraySpec> table = build_table();
  return table;
}

const WorkArraySpec* work_array_spec(int number) {
  for (const WorkArraySpec& s : work_array_table())
    if (number >= s.first && number <= s.last) return &s;
  return nullptr;
}

std::vector<long> work_array_extents(int number) {
  std::vector<long> ext;
  const WorkArraySpec* reader_spec = work_array_spec(number);
  if (reader_spec == nullptr) return ext;
  for (std::size_t k = 0; k < reader_spec->rank; ++k) ext.push_back(extent_value(reader_spec->dims[k]));
  return ext;
}

void wa_allocate(int first, int last) {
  for (int number = first; number <= last; ++number) allocate_one(number);
}

bool wa_allocated(int number) {
  const WorkArraySpec* reader_spec = work_array_spec(number);
  if (reader_spec == nullptr) return false;
  // The second steps of 243-246 name the same storage, under the other condition.
  if (reader_spec->storage != 0) return !drv::composite_run() && slot_of(reader_spec->storage).allocated();
  return slot_of(number).allocated();
}

std::size_t wa_size(int number) {
  const WorkArraySpec* reader_spec = work_array_spec(number);
  if (reader_spec == nullptr) return 0;
  return slot_of(reader_spec->storage != 0 ? reader_spec->storage : number).size();
}

void wa_release(int number) {
  const WorkArraySpec* reader_spec = work_array_spec(number);
  if (reader_spec == nullptr || reader_spec->storage != 0) return;
  slot_of(number).release();
}

void wa_fill(int number, const WorkValue& value) {
  const WorkArraySpec* reader_spec = work_array_spec(number);
  if (reader_spec == nullptr) return;
  Slot slot = slot_of(reader_spec->storage != 0 ? reader_spec->storage : number);
  if (slot.allocated()) slot.fill(value);
}

void wa_fill(int first, int last, const WorkValue& value) {
  for (int number = first; number <= last; ++number) wa_fill(number, value);
}

}  // namespace kavo::section

namespace kavo::section {

void allocate_unnumbered_result_tables() {
  auto& res = areas().section_result_area;
  const long g = extent_value(Extent{ExtentSymbol::G}), ns = extent_value(Extent{ExtentSymbol::Ns});
  auto keep_or_resize = [](auto& table, auto... ext) {
    bool same = table.allocated();
    std::size_t k = 1;
    ((same = same && table.extent(k++) == static_cast<std::size_t>(ext)), ...);
    if (!same) table.resize(ext...);
  };
  keep_or_resize(res.CheckPointNodeTable, g, ns, 2L);
  keep_or_resize(res.CheckPointDistanceTable, g, ns, 2L);
  keep_or_resize(res.RequiredWebThicknessTable, g, ns, 2L, 2L);
}

void drv_release_work_arrays() {
  // The stringer, bracket and diaphragm model (with its slit-layout tables) and the
  // cross-member model are released by their own subsystems' routines, which are not built
  // yet; their models are not allocated either.
  for (int number = 4; number <= WorkArrayArea::last_number; ++number) wa_release(number);
  // Arrays the drafting-block readers create in the main-girder model.
  auto& m = areas().main_girder_model_area;
  m.stud_spacing.clear();
  m.stud_count.clear();
  m.stud_mark.clear();
  m.stud_end_spacing.clear();
  m.stud_end_count.clear();
  m.sole_set_bolt_pitch.clear();
  m.sole_ht_bolt_pitch.clear();
  auto& res = areas().section_result_area;
  res.CheckPointNodeTable.clear();
  res.CheckPointDistanceTable.clear();
  res.RequiredWebThicknessTable.clear();
}

}  // namespace kavo::section
