#pragma once
// The records of one employee in the telematic file: the D record and, except
// for a cancellation, the G records.
#include <span>

#include "telematic/campi.h"

namespace telematic {

class Createlematico;

// Called by the build for each employee it takes (see ScrittoreDipendente in
// build.h): the D record, then the first G record with its fields in their
// order and its continuations. Returns false when the build must stop.
bool scriviDipendente(Createlematico& build);

// The D record: fixed part and DA fields, then written. For a cancellation or
// a replacement the build's question comes between DA002004 and DA002005;
// the answer No leaves the record unwritten. Returns false on No and when
// the record could not be written.
bool recordd(Createlematico& build);

// Begins the employee's first G record in recout(8) and counts it.
void testatag(Createlematico& build);

// The DA fields in their order.
std::span<const Campo> campiDipendente();

}  // namespace telematic
