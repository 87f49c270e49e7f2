/*
 * Builds record images from named values by way of two field arrays. The arrays start blank for
 * the whole layout, the named values go over them, and the image is then made, marked and, for a
 * full record, padded to length.
 */
#include "tests/support/records_fixture.h"

#include <stdexcept>

#include "records/text.h"

namespace testing_support {

FieldArrays fieldArrays(const records::Layout& layout, FieldValues values) {
  FieldArrays arrays;
  // Every field of the layout is blanked first, so the values below need name only the fields a
  // test cares about.
  for (const records::Field& f : layout.fields()) records::store(f, "", arrays.campicu, arrays.campicu2);
  for (const auto& [key, value] : values) {
    const records::Field* f = layout.find(key);
    if (f == nullptr) throw std::invalid_argument("no field " + std::string(key) + " in " + std::string(layout.name()));
    if (value.size() > f->width) throw std::invalid_argument("value too long for field " + std::string(key));
    auto& array = f->array == records::FieldArray::campicu ? arrays.campicu : arrays.campicu2;
    array[f->index] = records::padTo(value, f->width);
  }
  return arrays;
}

std::string recordImage(const records::Layout& layout, FieldValues values, char marker) {
  const FieldArrays arrays = fieldArrays(layout, values);
  std::string out = records::image(layout, arrays.campicu, arrays.campicu2);
  // The marker goes in after the image is made, replacing whatever column 1 held.
  out[0] = marker;
  return out;
}

void distinctValues(const records::Layout& layout, std::span<std::string> a, std::span<std::string> b) {
  const std::string simboli =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#%&()*+,-./:;<=>?@[]^_{|}~"
      "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD8"
      "\xD9\xDA\xDB\xDC\xDD\xDE\xDF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF";
  std::size_t uno = 0, k = 0;
  for (const records::Field& f : layout.fields()) {
    std::string v;
    if (f.width == 1) {
      // One-column fields take the next symbol from a counter of their own, which wraps after the
      // last symbol.
      v = simboli.substr(uno++ % simboli.size(), 1);
    } else if (f.width >= f.label.size() + 1) {
      // At least one dot follows the label: a label of 3 characters in a field of 5 gives the
      // label and two dots.
      v = std::string(f.label) + std::string(f.width - f.label.size(), '.');
    } else {
      v = std::string(f.width, '~');
      for (std::size_t i = 0, n = k; i < f.width; ++i, n /= simboli.size()) v[f.width - 1 - i] = simboli[n % 88];
    }
    ++k;
    (f.array == records::FieldArray::campicu ? a : b)[f.index] = v;
  }
}

std::string fullRecord(const records::Layout& layout, FieldValues values, char marker) {
  return records::padTo(recordImage(layout, values, marker), layout.recordLength());
}

}  // namespace testing_support
