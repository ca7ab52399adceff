#!/bin/sh
# Builds the fuzz harnesses with clang's libFuzzer and the address and undefined
# behaviour sanitizers:  fuzz/build.sh [output folder]   then e.g.
#   build-fuzz/RecordOps_fuzz -max_total_time=60
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/build-fuzz"}
mkdir -p "$out"
CXX=${CXX:-clang++}
$CXX -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I"$root/src" \
    "$root/fuzz/RecordOps_fuzz.cpp" \
    "$root/src/config/EntryRecord.cpp" "$root/src/config/ResponseTable.cpp" \
    "$root/src/config/BuiltInTables.cpp" \
    "$root/src/platform/StringTable.cpp" "$root/src/platform/MessageBox.cpp" \
    "$root/src/platform/Ansi.cpp" "$root/src/res/StringTable.cpp" \
    -o "$out/RecordOps_fuzz"
echo "built $out/RecordOps_fuzz"
