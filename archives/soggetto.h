#pragma once
// The suite's table of intermediaries SOGGETO (record `soggetto`), kept by a
// companion program; this program only reads it and never creates it.
#include <optional>
#include <string>

#include "records/layout.h"

namespace archives {

inline constexpr int kMaxSoggetti = 99;  // records 1 to 99: intermediary n is record n

// 500-character records: "$" in column 1 for a record in use, then the
// fields tipofornsogg, codfissogg, cognomesogg, nomesogg, denomsogg,
// persgiursogg (the byte 1 marks a legal person), emailsogg, cellsogg.
const records::Layout& soggettoLayout();

// disco\morvane\tabcom\SOGGETO
std::string fileSoggetto();

// Record n of SOGGETO, read on its slot (closed again); a record past the end
// of the table reads as blanks. Nothing when the table does not exist (it is
// not created) or the read fails.
std::optional<std::string> leggiSoggetto(int n);

// The field `nome` of a SOGGETO record, as stored but for its control
// characters, which become blanks.
std::string campoSoggetto(const std::string& record, std::string_view nome);
// Whether the record is that of a legal person.
bool personaGiuridica(const std::string& record);
// Surname and first name as stored, one after the other (44 characters).
std::string nominativoSoggetto(const std::string& record);
// What the program shows for an intermediary: the company name of a legal
// person, else surname and first name.
std::string denominazioneSoggetto(const std::string& record);

}  // namespace archives
