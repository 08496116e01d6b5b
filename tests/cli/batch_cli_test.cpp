// ravelle-cli batch through the real binary: each row's results equal ravelle-cli apr's for the
// same loan, fields with commas, quotes and line breaks carried through, a bad row reported in
// its place, the order kept on several threads, and the file and usage errors that end a run.
#include "cli/batch_compute.h"
#include "cli/csv_stream.h"
#include "cli_runner.h"
#include "common/display_format.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

namespace ravelle::cli::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Record = std::vector<std::string>;

// A fresh directory, removed with everything in it when the test ends.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        char name[] = "/tmp/ravelle-batch-XXXXXX";
        if (mkdtemp(name) == nullptr) {
            throw std::runtime_error("cannot create a temporary directory");
        }
        path_ = name;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    std::string file(const std::string& name, const std::string& text) const {
        const std::string path = (path_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string path(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rows of a CSV text, header first, read with the program's own reader.
std::vector<Record> recordsOf(const std::string& text) {
    std::istringstream in(text);
    CsvReader reader(in);
    std::vector<Record> records;
    while (std::optional<Record> record = reader.Next()) {
        records.push_back(std::move(*record));
    }
    return records;
}

std::string csvOf(const std::vector<Record>& records) {
    std::ostringstream out;
    CsvWriter writer(out);
    for (const Record& record : records) {
        writer.WriteRecord(record);
    }
    return out.str();
}

// One output row by column name.
class OutputRow {
public:
    OutputRow(const Record& header, const Record& fields) : header_(header), fields_(fields) {}
    std::string operator[](std::string_view column) const {
        const auto found = std::find(header_.begin(), header_.end(), column);
        if (found == header_.end() || fields_.size() != header_.size()) {
            ADD_FAILURE() << "no column " << column;
            return {};
        }
        return fields_[static_cast<std::size_t>(found - header_.begin())];
    }

private:
    const Record& header_;
    const Record& fields_;
};

// ravelle-cli apr for the loan of one input row: each non-empty cell of a loan or disclosure
// column given as its option (secured_by_dwelling "yes" as the flag), and the questions answered
// No, as the batch answers the calculation's questions.
CliRun aprForRow(const Record& header, const Record& fields) {
    std::vector<std::string> args{"apr", "--json", "--answer", "no"};
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == "id" || header[i] == "note" || fields[i].empty()) {
            continue;
        }
        std::string option = "--" + header[i];
        std::replace(option.begin(), option.end(), '_', '-');
        args.push_back(option);
        if (header[i] != "secured_by_dwelling") {
            args.push_back(fields[i]);
        } else if (fields[i] != "yes") {
            args.pop_back();
        }
    }
    return RunCli(args);
}

// What the batch writes in `message` for the loan apr refused on its command line: the same
// text, the value named as its column, on one line.
std::string messageOfUsageError(const std::string& aprErr) {
    std::string text = aprErr.substr(std::string("ravelle-cli apr: ").size());
    text = text.substr(0, text.find("\n(ravelle-cli apr --help"));
    std::replace(text.begin(), text.end(), '\n', ' ');
    const std::size_t nameEnd = text.find(' ');
    std::string name = text.substr(2, nameEnd - 2);
    std::replace(name.begin(), name.end(), '-', '_');
    return name + text.substr(nameEnd);
}

std::vector<til::ShownMessage> messagesOf(const json& apr) {
    std::vector<til::ShownMessage> shown;
    for (const json& message : apr.at("messages")) {
        shown.push_back({.style = message.at("style").get<int>(),
                         .title = message.at("title").get<std::string>(),
                         .text = message.at("text").get<std::string>(),
                         .answer = message.at("answer").is_null()
                                       ? std::nullopt
                                       : std::optional(message.at("answer").get<int>())});
    }
    return shown;
}

// Checks one output row against ravelle-cli apr run on its input row.
void expectRowEqualsApr(const Record& inputHeader, const Record& input, const OutputRow& output) {
    const std::string id = input[0];
    const CliRun apr = aprForRow(inputHeader, input);
    if (apr.exitStatus == 1) {
        EXPECT_EQ(output["status"], "refused") << "row " << id;
        EXPECT_EQ(output["message"], messageOfUsageError(apr.err)) << "row " << id;
        EXPECT_EQ(output["apr_4"], "") << "row " << id;
        return;
    }
    const json result = json::parse(apr.out);
    EXPECT_EQ(output["apr_4"], result.at("apr_4").get<std::string>()) << "row " << id;
    EXPECT_EQ(output["finance_charge"], result.at("finance_charge").get<std::string>())
        << "row " << id;
    EXPECT_EQ(output["total_of_payments"], result.at("total_of_payments").get<std::string>())
        << "row " << id;
    EXPECT_EQ(output["status"] == "ok", apr.exitStatus == 0) << "row " << id;
    EXPECT_EQ(output["message"], OneLineMessages(messagesOf(result))) << "row " << id;
    EXPECT_EQ(output["exact_apr_4"], result.at("exact_apr_4").get<std::string>()) << "row " << id;

    // The verdicts, the difference signed as disclosed minus actual.
    const json none = json::object();
    const json& verdicts = result.contains("verdicts") && result.at("verdicts").is_object()
                               ? result.at("verdicts")
                               : none;
    const struct {
        std::string key;
        std::string column;
        std::string_view pattern;
    } kinds[] = {{"apr", "apr", "0.0000"}, {"finance_charge", "finance_charge", "0.00"}};
    for (const auto& kind : kinds) {
        if (!verdicts.contains(kind.key)) {
            EXPECT_EQ(output[kind.column + "_accurate"], "") << "row " << id;
            EXPECT_EQ(output[kind.column + "_rule"], "") << "row " << id;
            EXPECT_EQ(output[kind.column + "_difference"], "") << "row " << id;
            continue;
        }
        const json& verdict = verdicts.at(kind.key);
        const double difference = verdict.at("difference").get<double>();
        const bool understated = verdict.at("direction") == "understated";
        EXPECT_EQ(output[kind.column + "_accurate"], verdict.at("accurate").dump()) << "row " << id;
        EXPECT_EQ(output[kind.column + "_rule"], verdict.at("rule").get<std::string>())
            << "row " << id;
        EXPECT_EQ(output[kind.column + "_difference"],
                  Format(understated ? -difference : difference, kind.pattern))
            << "row " << id;
    }
}

const Record kLoanHeader = {"id",
                            "amount_financed",
                            "payments",
                            "payment",
                            "frequency",
                            "first_period_days",
                            "first_payment",
                            "final_payment",
                            "disclosed_apr",
                            "disclosed_finance_charge",
                            "secured_by_dwelling",
                            "note"};

TEST(BatchCli, EveryRowEqualsAprForTheSameLoan) {
    struct Row {
        Record loan;       // id to final_payment
        Record disclosure; // disclosed_apr, disclosed_finance_charge, secured_by_dwelling
        std::string note;
        std::string status; // what the row must come to, so that every status is covered
    };
    const Record none = {"", "", ""};
    const std::vector<Row> rows = {
        {{"1", "10000", "12", "888.49", "", "45", "", ""}, none, "45 days", "ok"},
        {{"2", "$10,000.00", "12", "888.49", "monthly", "", "", ""}, none, "30 days", "ok"},
        {{"3", "2000", "24", "100", "monthly", "40", "50", "200"}, none, "irregular", "ok"},
        {{"4", "500", "6", "90", "", "", "", "70"}, none, "final payment", "ok"},
        {{"5", "3000", "52", "62.5", "weekly", "10", "", ""}, none, "weekly", "ok"},
        {{"6", "4000", "26", "170", "every-two-weeks", "", "", ""}, none, "two weeks", "ok"},
        {{"7", "8000", "13", "650", "every-four-weeks", "35", "", ""}, none, "four weeks", "ok"},
        {{"8", "1,000", "1", "$1,100.00", "", "45", "", ""}, none, "single payment", "ok"},
        {{"9", "250000", "360", "1798.65", "", "", "", ""}, none, "mortgage", "ok"},
        {{"10", "10000", "360", "100", "", "999", "", ""}, none, "far away", "ok"},
        {{"11", "5000", "12", "100", "", "", "", ""}, none, "will not pay", "refused"},
        {{"12", "12x", "12", "100", "", "", "", ""}, none, "key refused", "refused"},
        {{"13", "1.2.3", "12", "100", "", "", "", ""}, none, "not an amount", "refused"},
        {{"14", "1000", "1000", "100", "", "", "", ""}, none, "too many payments", "refused"},
        {{"15", "1000", "2", "10", "", "", "", ""}, none, "short", "refused"},
        {{"16", "1000", "12", "1000", "", "", "", ""}, none, "ten times", "stopped"},
        {{"17", "1200", "12", "100", "", "", "", ""}, none, "exactly pays", "stopped"},
        {{"18", "1000", "1", "1100", "actual-days", "0", "", ""}, none, "no days", "gave-up"},
        // Disclosures: accurate, understated and overstated, secured by a dwelling, refused.
        {{"19", "10000", "12", "888.49", "", "45", "", ""},
         {"11.00", "661.88", ""},
         "both accurate",
         "ok"},
        {{"20", "10000", "12", "888.49", "", "45", "", ""},
         {"11.25%", "650", "no"},
         "both off",
         "ok"},
        {{"21", "1000", "12", "88.85", "", "", "", ""}, {"", "72.50", ""}, "$5 tolerance", "ok"},
        {{"22", "100000", "360", "800", "", "", "", ""},
         {"8.5", "188000", "yes"},
         "dwelling",
         "ok"},
        {{"23", "100000", "360", "800", "", "", "", ""},
         {"8.83", "187950", "yes"},
         "dwelling, understated charge",
         "ok"},
        {{"24", "10000", "12", "888.49", "", "", "", ""},
         {"eleven", "", ""},
         "disclosure refused",
         "refused"},
        {{"25", "5000", "12", "100", "", "", "", ""},
         {"11", "", ""},
         "nothing computed",
         "refused"},
    };
    std::vector<Record> input = {kLoanHeader};
    for (const Row& row : rows) {
        Record fields = row.loan;
        fields.insert(fields.end(), row.disclosure.begin(), row.disclosure.end());
        fields.push_back(row.note);
        input.push_back(fields);
    }
    const TemporaryDirectory directory;
    const CliRun batch =
        RunCli({"batch", directory.file("loans.csv", csvOf(input)), "--jobs", "2"});
    EXPECT_EQ(batch.exitStatus, 2) << batch.err;
    EXPECT_EQ(batch.err, "");

    const std::vector<Record> output = recordsOf(batch.out);
    ASSERT_EQ(output.size(), input.size()) << batch.out;
    Record header = kLoanHeader;
    header.insert(header.end(), kBatchResultColumns.begin(), kBatchResultColumns.end());
    EXPECT_EQ(output[0], header);
    for (std::size_t i = 1; i < input.size(); ++i) {
        const OutputRow row(output[0], output[i]);
        EXPECT_TRUE(std::equal(input[i].begin(), input[i].end(), output[i].begin()))
            << "row " << i << " carried through changed";
        EXPECT_EQ(row["status"], rows[i - 1].status) << "row " << i << ": " << row["message"];
        expectRowEqualsApr(kLoanHeader, input[i], row);
    }
    // The disclosed rows reach each kind of verdict.
    const OutputRow accurate(output[0], output[19]);
    const OutputRow off(output[0], output[20]);
    EXPECT_EQ(accurate["apr_accurate"] + accurate["finance_charge_accurate"], "truetrue");
    EXPECT_EQ(off["apr_accurate"] + off["finance_charge_accurate"], "falsefalse");
    EXPECT_EQ(OutputRow(output[0], output[23])["finance_charge_rule"], "12 CFR 1026.18(d)(1)");
}

TEST(BatchCli, TheSinglePaymentQuestionIsAnsweredYesAndTheLoanComputedOverItsDays) {
    const std::vector<Record> input = {
        {"amount_financed", "payments", "payment", "frequency", "first_period_days"},
        {"1000", "1", "1100", "monthly", "45"},
        {"1000", "1", "1100", "weekly", ""},
    };
    const TemporaryDirectory directory;
    const CliRun batch = RunCli({"batch", directory.file("single.csv", csvOf(input))});
    EXPECT_EQ(batch.exitStatus, 0) << batch.err;
    const std::vector<Record> output = recordsOf(batch.out);
    ASSERT_EQ(output.size(), 3u) << batch.out;

    const struct {
        std::string days;
        std::string listWord;
    } expected[] = {{"45", "monthly"}, {"7", "weekly"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const OutputRow row(output[0], output[i + 1]);
        EXPECT_EQ(row["status"], "ok");
        EXPECT_EQ(row["message"],
                  "Answered Yes: This appears to be a \"Single Payment\" loan. A result more in "
                  "keeping with the federal statute will be obtained if you allow the program to "
                  "assume that the frequency of payment for this single payment loan is equal to "
                  "the actual number of days in the loan (" +
                      expected[i].days + " days) rather than being equal to \"" +
                      expected[i].listWord +
                      "\" Click YES to make this adjustment. Click NO to see the result without "
                      "this adjustment.");
        const CliRun actualDays =
            RunCli({"apr", "--json", "--amount-financed", "1000", "--payment", "1100",
                    "--frequency", "actual-days", "--first-period-days", expected[i].days});
        EXPECT_EQ(row["apr_4"], json::parse(actualDays.out).at("apr_4").get<std::string>());
    }
}

TEST(BatchCli, QuotedFieldsAndAByteOrderMarkAreCarriedThrough) {
    // Written by hand: a UTF-8 byte-order mark, CR LF line ends, a comma, doubled quotes and a
    // line break inside quotes, an unknown column, and the loan columns in another order.
    const std::string input = "\xEF\xBB\xBFpayment,note,amount_financed,id,payments\r\n"
                              "888.49,\"Smith, J. \"\"Jr\"\"\",10000,A-1,12\r\n"
                              "888.49,\"two\r\nlines\",10000,A-2,12\r\n"
                              "888.49,plain,\"10,000\",A-3,12\r\n";
    const TemporaryDirectory directory;
    const CliRun batch = RunCli({"batch", directory.file("quoted.csv", input)});
    EXPECT_EQ(batch.exitStatus, 0) << batch.err;

    EXPECT_TRUE(batch.out.starts_with("\xEF\xBB\xBFpayment,note,amount_financed,id,payments,"
                                      "apr_4,"))
        << batch.out;
    EXPECT_NE(batch.out.find("\r\n888.49,\"Smith, J. \"\"Jr\"\"\",10000,A-1,12,12.0005%,"),
              std::string::npos)
        << batch.out;
    const std::vector<Record> in = recordsOf(input);
    const std::vector<Record> out = recordsOf(batch.out);
    ASSERT_EQ(out.size(), in.size());
    for (std::size_t i = 1; i < in.size(); ++i) {
        EXPECT_TRUE(std::equal(in[i].begin(), in[i].end(), out[i].begin())) << "row " << i;
        EXPECT_EQ(OutputRow(out[0], out[i])["apr_4"], "12.0005%") << "row " << i;
    }
}

TEST(BatchCli, ABadRowInTheMiddleIsReportedInItsPlaceAndTheRestComputed) {
    const std::string input = "id,amount_financed,payments,payment\n"
                              "1,10000,12,888.49\n"
                              "2,20000,24,940.82\n"
                              "3,10000,12\n"
                              "4,10000,twelve,888.49\n"
                              "5,30000,36,996.43\n";
    const TemporaryDirectory directory;
    const CliRun batch = RunCli({"batch", directory.file("bad.csv", input), "--jobs", "2"});
    EXPECT_EQ(batch.exitStatus, 2) << batch.err;
    const std::vector<Record> out = recordsOf(batch.out);
    ASSERT_EQ(out.size(), 6u) << batch.out;
    const struct {
        std::string status;
        std::string message;
    } expected[] = {
        {"ok", ""},
        {"ok", ""},
        {"refused", "the row has 3 fields where the header has 4"},
        {"refused", "payments \"twelve\": only up to 4 digits can be typed into this field"},
        {"ok", ""},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        const OutputRow row(out[0], out[i + 1]);
        EXPECT_EQ(out[i + 1][0], std::to_string(i + 1));
        EXPECT_EQ(row["status"], expected[i].status) << "row " << i + 1;
        EXPECT_EQ(row["message"], expected[i].message) << "row " << i + 1;
        EXPECT_EQ(row["apr_4"].empty(), expected[i].status != "ok") << "row " << i + 1;
    }
    // The short row is filled out to the header's columns, so that its results stand under
    // their names.
    EXPECT_EQ(out[3].size(), out[0].size());
}

// A portfolio of `count` regular loans drawn from a fixed seed: amounts from $500 to $200,000,
// 6 to 360 payments of each frequency, APRs from 3% to 28%, some with a first period in days.
std::string portfolio(int count) {
    std::uint64_t state = 20240611;
    const auto draw = [&state](int below) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(below));
    };
    const std::string words[] = {"monthly", "weekly", "every-two-weeks", "every-four-weeks"};
    const double perYear[] = {12, 52, 26, 13};
    std::vector<Record> records = {
        {"id", "amount_financed", "payments", "payment", "frequency", "first_period_days"}};
    for (int id = 1; id <= count; ++id) {
        const int frequency = draw(4);
        const double amount = 500.0 + draw(19950000) / 100.0;
        const int payments = 6 + draw(355);
        const double rate = (3.0 + draw(2500) / 100.0) / 100.0 / perYear[frequency];
        const double payment =
            std::ceil(amount * rate / (1.0 - std::pow(1.0 + rate, -payments)) * 100.0) / 100.0;
        char amountText[32];
        char paymentText[32];
        std::snprintf(amountText, sizeof amountText, "%.2f", amount);
        std::snprintf(paymentText, sizeof paymentText, "%.2f", payment);
        records.push_back({std::to_string(id), amountText, std::to_string(payments), paymentText,
                           words[frequency], draw(3) == 0 ? std::to_string(10 + draw(50)) : ""});
    }
    return csvOf(records);
}

TEST(BatchCli, TenThousandRowsKeepTheirOrderOnTwoThreadsAndEqualAprOnASample) {
    constexpr int kRows = 10000;
    const TemporaryDirectory directory;
    const std::string input = directory.file("portfolio.csv", portfolio(kRows));
    const std::string twoJobs = directory.path("two.csv");
    const std::string oneJob = directory.path("one.csv");
    const CliRun two = RunCli({"batch", input, "-o", twoJobs, "--jobs", "2"});
    const CliRun one = RunCli({"batch", input, "--output", oneJob, "--jobs", "1"});
    EXPECT_EQ(two.exitStatus, one.exitStatus) << two.err;
    EXPECT_EQ(two.out, "");
    EXPECT_EQ(two.err, "");

    const std::vector<Record> in = recordsOf(readFile(input));
    const std::vector<Record> out = recordsOf(readFile(twoJobs));
    ASSERT_EQ(out.size(), static_cast<std::size_t>(kRows) + 1);
    for (std::size_t i = 1; i < out.size(); ++i) {
        ASSERT_EQ(out[i][0], std::to_string(i)) << "row " << i << " out of order";
    }
    // The same results as one thread computes, and the loans almost all computed.
    EXPECT_EQ(readFile(twoJobs), readFile(oneJob));
    const auto computed = std::count_if(out.begin() + 1, out.end(), [&](const Record& row) {
        return OutputRow(out[0], row)["status"] == "ok";
    });
    EXPECT_GT(computed, kRows * 99 / 100);
    for (std::size_t i = 1; i < out.size(); i += 997) {
        expectRowEqualsApr(in[0], in[i], OutputRow(out[0], out[i]));
    }
}

TEST(BatchCli, StandardInputAndOutputAndNothingOnStandardErrorWhenItIsNoTerminal) {
    const TemporaryDirectory directory;
    const std::string input = directory.file("in.csv", "amount_financed,payment,payments\n"
                                                       "10000,888.49,12\n");
    const CliRun run = RunCli({"batch", "-"}, input);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "amount_financed,payment,payments,apr_4,exact_apr_4,finance_charge,"
                       "total_of_payments,apr_accurate,apr_rule,apr_difference,"
                       "finance_charge_accurate,finance_charge_rule,finance_charge_difference,"
                       "status,message\r\n"
                       "10000,888.49,12,12.0005%,12.0005%,661.88,\"10,661.88\",,,,,,,ok,\r\n");
}

TEST(BatchCli, FileAndUsageErrorsExitOneWithAMessageAndWriteNoOutput) {
    const TemporaryDirectory directory;
    const std::string empty = directory.file("empty.csv", "");
    const std::string noLoanColumns = directory.file("names.csv", "name,address\nA,B\n");
    const std::string openQuote = directory.file(
        "open.csv", "amount_financed,payment,payments\n1000,100,12\n\"1000,100,12\n");
    const std::string good = directory.file("good.csv", "amount_financed,payment,payments\n"
                                                        "1000,100,12\n");
    const std::string output = directory.path("out.csv");
    const std::string kHelp = "\n(ravelle-cli batch --help lists the options)\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"batch", directory.path("missing.csv"), "-o", output},
         "ravelle-cli batch: " + directory.path("missing.csv") +
             ": cannot be opened (No such file or directory)\n"},
        {{"batch", directory.path(""), "-o", output},
         "ravelle-cli batch: " + directory.path("") + ": is a directory, not a CSV file\n"},
        {{"batch", empty, "-o", output},
         "ravelle-cli batch: " + empty + ": no header row (the input is empty)\n"},
        {{"batch", noLoanColumns, "-o", output},
         "ravelle-cli batch: " + noLoanColumns +
             ": the header row has no column \"amount_financed\" (the columns read are id, "
             "amount_financed, payments, payment, frequency, first_period_days, first_payment, "
             "final_payment, disclosed_apr, disclosed_finance_charge, secured_by_dwelling)\n"},
        {{"batch", openQuote, "-o", output},
         "ravelle-cli batch: " + openQuote +
             ": after row 1: a quoted field is not closed before the end of the input (a \" is "
             "missing)\n"},
        {{"batch", good, "-o", directory.path("")},
         "ravelle-cli batch: " + directory.path("") + ": is a directory\n"},
        {{"batch", "-o", output},
         "ravelle-cli batch: the input file is required: a CSV file, or - for standard input" +
             kHelp},
        {{"batch", good, good, "-o", output},
         "ravelle-cli batch: only one input file is read (not \"" + good + "\" as well)" + kHelp},
        {{"batch", good, "--jobs", "0", "-o", output},
         "ravelle-cli batch: --jobs must be a whole number from 1 to 256 (not \"0\")" + kHelp},
        {{"batch", good, "-o"}, "ravelle-cli batch: --output needs a value" + kHelp},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitStatus, 1) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "") << c.err;
        EXPECT_FALSE(fs::exists(output)) << c.err;
        // Nothing half-written is left beside the output either.
        EXPECT_EQ(
            std::distance(fs::directory_iterator(directory.path("")), fs::directory_iterator()), 4)
            << c.err;
    }
}

} // namespace
} // namespace ravelle::cli::testing
