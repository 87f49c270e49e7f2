#include "records/layout.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>

#include "records/text.h"

namespace records {

namespace {

template <typename Span>
auto& entry(const Field& field, Span campicu, Span campicu2) {
  Span array = field.array == FieldArray::campicu ? campicu : campicu2;
  if (field.index >= array.size())
    throw std::out_of_range("field array too small for field " + std::string(field.label));
  return array[field.index];
}

}  // namespace

Layout::Layout(std::string_view name, std::size_t recordLength, std::span<const Field> fields)
    : name_(name), recordLength_(recordLength), fields_(fields) {
  // A table that breaks these rules would move or overwrite fields in every
  // record written through it: it is a programming error, found at once.
  const auto fault = [this](const Field& f, const std::string& what) {
    throw std::logic_error("layout " + std::string(name_) + ", field " + std::string(f.label) + ": " + what);
  };
  std::size_t free = 2;  // column 1 holds the marker
  std::set<std::pair<FieldArray, std::uint16_t>> entries;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const Field& f = fields_[i];
    if (f.label.empty()) fault(f, "no label");
    if (f.width == 0) fault(f, "no width");
    if (f.pos < free) fault(f, "out of order or overlapping the field before it");
    if (f.end() > recordLength_) fault(f, "past the end of the record");
    free = f.end() + 1;
    if (!entries.emplace(f.array, f.index).second) fault(f, "entry shared with another field");
    if (!byKey_.emplace(f.label, i).second) fault(f, "label used twice");
    if (!f.name.empty() && f.name != f.label && !byKey_.emplace(f.name, i).second)
      fault(f, "name " + std::string(f.name) + " used twice");
    auto& needed = entries_[static_cast<std::size_t>(f.array)];
    needed = std::max(needed, std::size_t{f.index} + 1);
  }
}

std::size_t Layout::imageLength(std::size_t count) const {
  std::size_t length = 1;  // the marker
  for (const Field& f : fields_.first(std::min(count, fields_.size()))) length = std::max(length, f.end());
  return length;
}

const Field* Layout::find(std::string_view key) const {
  const auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : &fields_[it->second];
}

const Field& Layout::at(std::string_view key) const { return fields_[indexOf(key)]; }

std::size_t Layout::indexOf(std::string_view key) const {
  const auto it = byKey_.find(key);
  if (it == byKey_.end()) throw std::out_of_range("no field " + std::string(key) + " in " + std::string(name_));
  return it->second;
}

namespace {

// The field's bytes into `out`, blanks where the record ends first; `out`
// keeps its storage, so cutting record after record allocates nothing.
void cutInto(const Field& field, std::string_view record, std::string& out) {
  if (field.pos >= 1 && std::size_t{field.pos} - 1 + field.width <= record.size()) {
    // the usual case: the record holds the field
    out.assign(record.data() + field.pos - 1, field.width);
    return;
  }
  out.assign(midView(record, field.pos, field.width));
  out.resize(field.width, ' ');
}

}  // namespace

std::string cut(const Field& field, std::string_view record) {
  std::string out;
  cutInto(field, record, out);
  return out;
}

void split(const Layout& layout, std::string_view record, std::span<std::string> campicu,
           std::span<std::string> campicu2) {
  if (record.size() < layout.recordLength() || campicu.size() < layout.entries(FieldArray::campicu) ||
      campicu2.size() < layout.entries(FieldArray::campicu2)) {
    for (const Field& f : layout.fields()) cutInto(f, record, entry(f, campicu, campicu2));
    return;
  }
  // the usual case, checked once for the whole record: every field lies in
  // the record and has its entry; from the second record on each entry
  // already has its field's width
  for (const Field& f : layout.fields()) {
    std::string& out = (f.array == FieldArray::campicu ? campicu : campicu2)[f.index];
    const char* const from = record.data() + f.pos - 1;
    if (out.size() == f.width)
      std::memcpy(out.data(), from, f.width);
    else
      out.assign(from, f.width);
  }
}

std::string image(const Layout& layout, std::span<const std::string> campicu, std::span<const std::string> campicu2,
                  std::size_t count) {
  std::string out(layout.imageLength(count), ' ');
  out[0] = kMarker;
  const auto fields = layout.fields().first(std::min(count, layout.fields().size()));
  for (const Field& f : fields) out.replace(f.pos - 1, f.width, padTo(entry(f, campicu, campicu2), f.width));
  return out;
}

void store(const Field& field, std::string_view value, std::span<std::string> campicu,
           std::span<std::string> campicu2) {
  entry(field, campicu, campicu2) = fieldText(value, field.width);
}

}  // namespace records
