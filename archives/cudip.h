#pragma once
// The employee record `cudip`: one 6000-character DCU record per employee,
// its layout, its loader and its writers.
#include <string>
#include <string_view>

#include "records/layout.h"

namespace archives {

// The 617 fields A1 to A48, A50 to A500 (campicu) and B1 to B118 (campicu2),
// at positions 2 to 5425 of a 6000-character record. campicu(49) has no
// place in the record: other records keep their own field in that entry.
const records::Layout& cudipLayout();
inline constexpr int kCampoSenzaPosto = 49;
// Page 2's image ends with this field.
inline constexpr std::string_view kUltimoCampoPagina2 = "B104";

// Page 1's image, 5425 characters: "$", A1 to A48, A50 to A500, B1 to B118.
std::string immagineCu(const records::Fields& campicu, const records::Fields& campicu2);
// Page 2's image, 5265 characters: the same up to B104; the heirs' rows 2 and
// 3 and the rest of the record keep what the archive holds.
std::string immagineCu2(const records::Fields& campicu, const records::Fields& campicu2);
// The blank record of a deleted employee: 6000 blanks.
std::string recordVuotoCu();

// Loads an employee record as read into campicu and campicu2: every field of
// the layout is cut from it (a record not in use alike), a field made only of
// NULs becomes blanks, campicu(49) is left alone, and A176 becomes blank when
// A177, A178 and A179 add up to 0.
void caricacu(std::string_view record);

// The record into campicu and campicu2 exactly as stored, A176 and fields of
// NULs included: a page's store starts from the record as it stands now and
// puts only its own fields over it, so that what another program wrote since
// the page loaded the record is kept.
void caricacuEsatto(std::string_view record);

}  // namespace archives
