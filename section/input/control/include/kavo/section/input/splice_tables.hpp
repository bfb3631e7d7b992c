#pragma once
// Splice tables of the main girders: defaults from the splice options, the splice condition
// blocks 341-344 that override them, and the bolt code of a typed bolt name.
//
// SplicePart: 1 upper flange, 2 lower flange, 3 web 1 (left web, the only web of a plate
// girder), 4 web 2 (right web of a box girder), 5 and 6 the longitudinal ribs of the upper
// and lower flange. Tables (g, section, part, slot) in mm: SpliceBoltTable
// (MainGirderModelArea::splice_bolt), SpliceSpacingTable (splice_spacing), SplicePlateTable
// (BoxRibArea::splice_plate), with the box-flange zone tables beside them.
#include <cstdint>
#include <string_view>

namespace kavo::section {

// BoltCode from a typed bolt name in any of its spellings (M22(F10T), ｍ２２（ｆ１０ｔ） ...):
// diameter 200 / 220 / 240 plus 1 S10T, 2 F10T, 3 F8T; 221 when nothing is recognised.
void bolt_diameter_from_name(std::string_view name, std::int32_t& code);

// Sets every splice table of every girder and section to its default and, unless the
// splices are designed automatically, reads blocks 341-344 over them. Rejected rows add to
// error_count. flange_grade is the flange grade of the first section of the first girder.
void zoz_read_splice_blocks(std::string_view flange_grade, std::int32_t& error_count, std::int32_t unused);

}  // namespace kavo::section
