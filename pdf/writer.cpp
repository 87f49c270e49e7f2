/*
 * Hands out Writer objects from the factory held in one function-local static, falling back to
 * PdfWriter while that factory is empty.
 */
#include "pdf/writer.h"

#include "pdf/pdf_writer.h"

namespace pdf {
namespace {

WriterFactory& installed() {
  static WriterFactory factory;
  return factory;
}

}  // namespace

std::unique_ptr<Writer> newWriter() {
  if (installed()) return installed()();
  return std::make_unique<PdfWriter>();
}

WriterFactory setWriterFactory(WriterFactory factory) {
  WriterFactory before = std::move(installed());
  installed() = std::move(factory);
  return before;
}

}  // namespace pdf
