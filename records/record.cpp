#include "records/record.h"

#include <algorithm>
#include <stdexcept>

namespace records {

namespace {

std::size_t entrate(const Layout& layout) {
  std::size_t n = 0;
  for (const Field& f : layout.fields()) {
    // a record value holds one field array: the two of the employee record stay in campicu and campicu2
    if (f.array != FieldArray::campicu)
      throw std::logic_error("layout " + std::string(layout.name()) + " has fields outside its first array");
    n = std::max<std::size_t>(n, f.index + 1u);
  }
  return n;
}

}  // namespace

Record::Record(const Layout& layout) : Record(layout, {}) {}

Record::Record(const Layout& layout, std::string_view immagine) : layout_(&layout), campi_(entrate(layout)) {
  carica(immagine);
}

void Record::carica(std::string_view immagine) { split(*layout_, immagine, campi_); }

std::string Record::immagine() const { return image(*layout_, campi_); }

void Record::copiaIn(std::span<std::string> campi) const {
  for (const Field& f : layout_->fields()) campi[f.index] = campi_[f.index];
}

}  // namespace records
