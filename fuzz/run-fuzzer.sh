#!/usr/bin/env bash
# run-fuzzer.sh FUZZER CORPUS SECONDS [libFuzzer options...]
# Runs FUZZER for SECONDS from a scratch copy of CORPUS, so the repository's corpus does not
# grow, with the dictionary named after the corpus (json.dict for corpus/json) when there is
# one; a crash, hang, leak or running out of memory fails it, with the input left in the
# directory it prints.
set -euo pipefail
fuzzer=$1 corpus=$2 seconds=$3
shift 3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/arcview-fuzz.XXXXXX")
cp -r "$corpus/." "$scratch/corpus"
mkdir "$scratch/found"
echo "fuzz: $(basename "$fuzzer") for ${seconds}s; scratch and any input that failed: $scratch"
dictionary=()
dict_file="$(dirname "$corpus")/../$(basename "$corpus").dict"
[ -f "$dict_file" ] && dictionary=(-dict="$dict_file")
status=0
# inputs of 64 KiB reach every limit of the readers but the file size; 10 s for one input is
# a hang, as the readers are linear
"$fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$scratch/found/" -print_final_stats=1 "${dictionary[@]}" "$@" "$scratch/corpus" ||
    status=$?
if [ $status -eq 0 ]; then
    rm -rf "$scratch"
fi
exit $status
