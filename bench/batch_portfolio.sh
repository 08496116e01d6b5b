#!/bin/sh
# Times ravelle-cli batch on a portfolio of random regular loans, and the same loans through one
# ravelle-cli apr process per row for a sample, extrapolated to the whole file.
#
#   bench/batch_portfolio.sh [ROWS] [SAMPLE] [JOBS]      (defaults 100000, 1000, 2)
#
# Uses the release build (cmake --preset release && cmake --build --preset release). The loans:
# amounts from $500 to $200,000, 6 to 360 payments, monthly, weekly, every two weeks or every four
# weeks, APRs from 3% to 28%, a payment that repays the loan at that rate, the frequency's own
# first period; drawn from a fixed seed so that every run times the same file.
set -eu

ROWS=${1:-100000}
SAMPLE=${2:-1000}
JOBS=${3:-2}
CLI=${RAVELLE_CLI:-build/release/bin/ravelle-cli}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

awk -v rows="$ROWS" 'BEGIN {
    srand(20240611)
    split("monthly weekly every-two-weeks every-four-weeks", word, " ")
    perYear[1] = 12; perYear[2] = 52; perYear[3] = 26; perYear[4] = 13
    print "id,amount_financed,payments,payment,frequency"
    for (id = 1; id <= rows; id++) {
        f = int(rand() * 4) + 1
        amount = int(50000 + rand() * 19950000) / 100
        n = 6 + int(rand() * 355)
        rate = (0.03 + rand() * 0.25) / perYear[f]
        payment = amount * rate / (1 - (1 + rate) ^ (-n))
        printf "%d,%.2f,%d,%.2f,%s\n", id, amount, n, int(payment * 100 + 0.999) / 100, word[f]
    }
}' > "$WORK/portfolio.csv"

seconds() {
    date +%s.%N
}

start=$(seconds)
status=0
"$CLI" batch "$WORK/portfolio.csv" -o "$WORK/results.csv" --jobs "$JOBS" || status=$?
end=$(seconds)
written=$(($(wc -l < "$WORK/results.csv") - 1))
echo "ravelle-cli batch --jobs $JOBS: $ROWS rows in $(echo "$end - $start" | bc) s" \
     "(exit $status, $written rows written)"

# One process per row for the first SAMPLE rows, then scaled up to all of them.
head -n $((SAMPLE + 1)) "$WORK/portfolio.csv" | tail -n "$SAMPLE" > "$WORK/sample.csv"
start=$(seconds)
while IFS=, read -r id amount payments payment frequency; do
    "$CLI" apr --amount-financed "$amount" --payments "$payments" --payment "$payment" \
        --frequency "$frequency" --json > /dev/null || true
done < "$WORK/sample.csv"
end=$(seconds)
sample=$(echo "$end - $start" | bc)
echo "ravelle-cli apr, one process per row: $SAMPLE rows in $sample s," \
     "so $ROWS rows in about $(echo "scale=1; $sample * $ROWS / $SAMPLE" | bc) s"
