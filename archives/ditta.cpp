#include "archives/ditta.h"

namespace archives {

namespace {

constexpr auto A = records::FieldArray::campicu;

// label, name, array, index, position, width
constexpr records::Field kDittp[] = {
    {"flagsoc", "flagsoc", A, 1, 2, 1, "", ""},
    {"denomditta", "denomditta", A, 2, 3, 34, "", ""},
    {"indirizzoditta", "indirizzoditta", A, 3, 37, 24, "", ""},
    {"capditta", "capditta", A, 4, 61, 5, "", ""},
    {"comuneditta", "comuneditta", A, 5, 66, 16, "", ""},
    {"provditta", "provditta", A, 6, 82, 2, "", ""},
    {"codfisditta", "codfisditta", A, 7, 134, 16, "", ""},
    {"pivaditta", "pivaditta", A, 8, 150, 11, "", ""},
    {"atecoditta", "atecoditta", A, 9, 238, 6, "", ""},
    {"emailditta", "emailditta", A, 10, 260, 35, "", ""},
    {"telditta", "telditta", A, 11, 295, 12, "", ""},
};

constexpr records::Field kDittg[] = {
    {"flagsoc", "flagsoc", A, 1, 2, 1, "", ""},
    {"denomditta", "denomditta", A, 2, 3, 34, "", ""},
    {"indirizzoditta", "indirizzoditta", A, 3, 37, 24, "", ""},
    {"capditta", "capditta", A, 4, 61, 5, "", ""},
    {"comuneditta", "comuneditta", A, 5, 66, 16, "", ""},
    {"provditta", "provditta", A, 6, 82, 2, "", ""},
    {"codfisditta", "codfisditta", A, 7, 134, 16, "", ""},
    {"pivaditta", "pivaditta", A, 8, 150, 11, "", ""},
    {"atecoditta", "atecoditta", A, 9, 224, 6, "", ""},
    {"telditta", "telditta", A, 10, 236, 12, "", ""},
    {"emailditta", "emailditta", A, 11, 260, 35, "", ""},
};

constexpr records::Field kRappresentante[] = {
    {"codfisleg", "codfisleg", A, 1, 14, 16, "", ""},
    {"cognomeleg", "cognomeleg", A, 2, 30, 24, "", ""},
    {"nomeleg", "nomeleg", A, 3, 54, 24, "", ""},
    {"caricaleg", "caricaleg", A, 4, 177, 1, "", ""},
};

}  // namespace

const records::Layout& dittpLayout() {
  static const records::Layout layout("dittp", kLunghezzaDitta, kDittp);
  return layout;
}

const records::Layout& dittgLayout() {
  static const records::Layout layout("dittg", kLunghezzaDitta, kDittg);
  return layout;
}

const records::Layout& rapplegaleLayout() {
  static const records::Layout layout("rapplegale", kLunghezzaDitta, kRappresentante);
  return layout;
}

}  // namespace archives
