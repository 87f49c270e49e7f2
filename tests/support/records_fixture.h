#pragma once
// Readable record fixtures: a record image built from field labels or names
// and their values, instead of byte blobs.
//   recordImage(archives::cudipLayout(), {{"A1", "RSSMRA80A01H501U"}, {"B3", "X"}})
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "records/layout.h"

namespace testing_support {

using FieldValues = std::initializer_list<std::pair<std::string_view, std::string>>;

// The full image of `layout` (marker and every field, no tail): `marker` in
// column 1, each named field holding its value padded with blanks, every other
// field blank. Throws std::invalid_argument for an unknown field or a value
// longer than its field.
std::string recordImage(const records::Layout& layout, FieldValues values, char marker = '$');

// The same image padded with blanks to the record length of the layout.
std::string fullRecord(const records::Layout& layout, FieldValues values, char marker = '$');

// Field arrays holding the named values (padded to their widths) and every
// other field of the layout blank; entries outside the layout stay empty.
struct FieldArrays {
  records::Fields campicu{}, campicu2{};
};
FieldArrays fieldArrays(const records::Layout& layout, FieldValues values);

// A value of its own for every field of a layout, exactly its width (the
// label and dots where the width allows, else a code of its own), so that a
// text on a page tells which field it came from.
void distinctValues(const records::Layout& layout, std::span<std::string> campicu,
                    std::span<std::string> campicu2 = {});

}  // namespace testing_support
