#include "tests/support/records_fixture.h"

#include <stdexcept>

#include "records/text.h"

namespace testing_support {

FieldArrays fieldArrays(const records::Layout& layout, FieldValues values) {
  FieldArrays arrays;
  for (const records::Field& f : layout.fields())
    records::store(f, "", arrays.campicu, arrays.campicu2);
  for (const auto& [key, value] : values) {
    const records::Field* f = layout.find(key);
    if (f == nullptr)
      throw std::invalid_argument("no field " + std::string(key) + " in " + std::string(layout.name()));
    if (value.size() > f->width)
      throw std::invalid_argument("value too long for field " + std::string(key));
    auto& array = f->array == records::FieldArray::campicu ? arrays.campicu : arrays.campicu2;
    array[f->index] = records::padTo(value, f->width);
  }
  return arrays;
}

std::string recordImage(const records::Layout& layout, FieldValues values, char marker) {
  const FieldArrays arrays = fieldArrays(layout, values);
  std::string out = records::image(layout, arrays.campicu, arrays.campicu2);
  out[0] = marker;
  return out;
}

std::string fullRecord(const records::Layout& layout, FieldValues values, char marker) {
  return records::padTo(recordImage(layout, values, marker), layout.recordLength());
}

}  // namespace testing_support
