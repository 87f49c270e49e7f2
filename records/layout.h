#pragma once
// Record layouts as data. A layout is the table of a record's fields; every
// loader and writer cuts and joins records through it, so a field's position
// and width are written down once, in its record's table.
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace records {

// Column 1 of a record in use; a blanked record is all blanks.
inline constexpr char kMarker = '$';
// Whether `record` is in use: a record the file does not hold, or one of
// blanks or NULs, is not.
inline bool inUso(std::string_view record) { return !record.empty() && record[0] == kMarker; }

// A field array of the process-wide state (campicu, campicu2), indexed by
// field number.
using Fields = std::array<std::string, 1001>;

// Which of the two field arrays holds a field.
enum class FieldArray : std::uint8_t { campicu, campicu2 };

struct Field {
  std::string_view label;  // "A1", "B3", "14": how the program refers to the field
  std::string_view name;   // its name, empty for a field that nothing uses
  FieldArray array;
  std::uint16_t index;  // entry in its field array
  std::uint16_t pos;    // first column, from 1
  std::uint16_t width;

  std::size_t end() const { return std::size_t{pos} + width - 1; }
};

class Layout {
 public:
  static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

  // `fields` must outlive the layout (the tables are static data). The table
  // checks itself: every field has a label and a width, lies after column 1
  // (the marker) and after the field before it, ends inside the record, and
  // has its own label, name and field-array entry; std::logic_error otherwise.
  Layout(std::string_view name, std::size_t recordLength, std::span<const Field> fields);

  std::string_view name() const { return name_; }
  // Length of the record in its file.
  std::size_t recordLength() const { return recordLength_; }
  std::span<const Field> fields() const { return fields_; }
  // Length of the image of the first `count` fields: the marker and the fields.
  std::size_t imageLength(std::size_t count = kAll) const;

  // The field with this label or name, or nullptr.
  const Field* find(std::string_view key) const;
  // The same; throws std::out_of_range for a key that names no field.
  const Field& at(std::string_view key) const;
  // Position of the field in the table, from 0; throws like at().
  std::size_t indexOf(std::string_view key) const;
  // The entries a field array needs for the fields it holds: one past the
  // highest (0 for none).
  std::size_t entries(FieldArray array) const { return entries_[static_cast<std::size_t>(array)]; }

 private:
  std::string_view name_;
  std::size_t recordLength_;
  std::span<const Field> fields_;
  std::array<std::size_t, 2> entries_{};
  std::unordered_map<std::string_view, std::size_t> byKey_;
};

// The characters of `field` in `record`; where the record ends first, blanks
// stand for the missing tail.
std::string cut(const Field& field, std::string_view record);

// Sets the entry of every field of `layout` to its characters in `record`.
// No other entry changes. A layout with fields in campicu2 needs both arrays.
void split(const Layout& layout, std::string_view record, std::span<std::string> campicu,
           std::span<std::string> campicu2 = {});

// The record image of the first `count` fields: "$" and each field at its
// position, exactly its width. Values are carried as they stand (a value
// loaded from a record keeps its blanks); one that is too long is cut and one
// that is too short is padded, so no field ever moves another.
std::string image(const Layout& layout, std::span<const std::string> campicu,
                  std::span<const std::string> campicu2 = {}, std::size_t count = Layout::kAll);

// A value the user typed, stored into its entry as every window stores it:
// trimmed, then padded or cut to the field's width.
void store(const Field& field, std::string_view value, std::span<std::string> campicu,
           std::span<std::string> campicu2 = {});

}  // namespace records
