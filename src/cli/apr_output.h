// The two forms of an APR result on the command line: the block a person reads, and one JSON
// object with the result fields' texts, the search's figures and every message shown.
#pragma once

#include "cli/apr_options.h"
#include "cli/json_writer.h"

#include <iosfwd>

namespace ravelle::cli {

// Messages and questions in the order shown, then the result fields as the screen shows them.
void PrintAprResult(std::ostream& out, const AprOutcome& outcome);

// Writes one JSON object: amount_financed, finance_charge, total_of_payments, regular_payment,
// number_of_payments (Text2(0)..Text2(4)), apr_2, apr_3, apr_4 (APR(0)..APR(2)), test_number
// (TestNumber(3)), passes (NumLoops), periodic_rate (testrate), apr (percent, null while the APR
// fields are empty), return_code (ReturnCode) and messages (each {title, text, style, answer},
// answer null for a message, title "Ravelle" where the box shows the application's title).
void WriteAprJson(JsonWriter& json, const AprOutcome& outcome);

} // namespace ravelle::cli
