#pragma once
// The records of one employee in the telematic file: the D record and, except
// for a cancellation, the G records.
namespace telematic {

class Createlematico;

// Called by the build for each employee it takes (see ScrittoreDipendente in
// build.h). For a cancellation or a replacement it asks
// Createlematico::confermaDipendente() where the D record reaches its
// question. Returns false when the build must stop.
bool scrividipendente(Createlematico& build);

}  // namespace telematic
