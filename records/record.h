#pragma once
// One record's field texts, by the names of its layout: what the one loader
// cuts from a record as stored, and what its writer joins into one again.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/layout.h"

namespace records {

class Record {
 public:
  // Every field blank at its width.
  explicit Record(const Layout& layout);
  // Every field as `immagine` holds it; where the image ends first, blanks.
  Record(const Layout& layout, std::string_view immagine);
  // The same over this value's own storage: reading record after record
  // into one value allocates nothing after the first.
  void carica(std::string_view immagine);

  const Layout& layout() const { return *layout_; }

  // The field with this name or label; std::out_of_range for one the layout
  // does not hold.
  std::string& operator[](std::string_view nome) { return campi_[layout_->at(nome).index]; }
  const std::string& operator[](std::string_view nome) const { return campi_[layout_->at(nome).index]; }
  std::string& operator[](const Field& campo) { return campi_[campo.index]; }
  const std::string& operator[](const Field& campo) const { return campi_[campo.index]; }

  // The texts at their fields' entries (Field::index), as field arrays hold
  // them: what fields::Lettore and the windows' box arrays read.
  std::span<const std::string> campi() const { return campi_; }

  // "$" and every field at its place, exactly its width.
  std::string immagine() const;

  // Each field into its entry of a field array (campicu), no other entry touched.
  void copiaIn(std::span<std::string> campi) const;

 private:
  const Layout* layout_;
  std::vector<std::string> campi_;
};

}  // namespace records
