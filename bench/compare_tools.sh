#!/usr/bin/env bash
# The command line beside jq, Python and node on the same generated 10 MB and 50 MB files, in one
# run: whole-process wall time (median of RUNS runs) and peak resident memory (median), as a
# Markdown table. The peers are only measured, never needed: apt-get install jq nodejs python3
# Usage: RUNS=5 bench/compare_tools.sh BUILD_DIR [EDITOR...]
#   BUILD_DIR holds bench/make_document (-DCONTENTS_EDITOR_BENCH=ON); the editors default to
#   BUILD_DIR/src/contents-editor. Several editors (an older build, say) are measured side by side.
set -euo pipefail
build=${1:?Usage: bench/compare_tools.sh BUILD_DIR [EDITOR...]}
shift
editors=("$@")
[ ${#editors[@]} -gt 0 ] || editors=("$build/src/contents-editor")
runs=${RUNS:-5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
sizes=(10 50)
for mb in "${sizes[@]}"; do "$build/bench/make_document" "$mb" "$dir/$mb.txt"; done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# measure LABEL COMMAND... (FILE in the command stands for the file)
measure() {
  local label=$1
  shift
  local row="| \`$label\` |"
  for mb in "${sizes[@]}"; do
    local args=("${@//FILE/$dir/$mb.txt}")
    : > "$dir/times"
    : > "$dir/peaks"
    for ((i = 0; i < runs; i++)); do
      /usr/bin/time -f "%e %M" -o "$dir/usage" "${args[@]}" > /dev/null
      read -r seconds kilobytes < "$dir/usage"
      echo "$seconds" >> "$dir/times"
      echo "$kilobytes" >> "$dir/peaks"
    done
    row+=" $(median < "$dir/times") s | $(($(median < "$dir/peaks" | cut -d. -f1) / 1024)) MB |"
  done
  echo "$row"
}

echo "| command | 10 MB: time | 10 MB: peak memory | 50 MB: time | 50 MB: peak memory |"
echo "|---|---|---|---|---|"
for editor in "${editors[@]}"; do
  measure "$editor --check FILE" "$editor" --check FILE
  measure "$editor --format FILE > /dev/null" "$editor" --format FILE
done
measure "jq . FILE > /dev/null" jq . FILE
measure "python3: json.load" python3 -c 'import json, sys; json.load(open(sys.argv[1], encoding="utf-8"))' FILE
measure "python3: json.load, json.dumps(indent=2)" python3 -c 'import json, sys; sys.stdout.write(json.dumps(json.load(open(sys.argv[1], encoding="utf-8")), indent=2, ensure_ascii=False))' FILE
measure "node: JSON.parse" node -e 'JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"))' FILE
measure "node: JSON.parse, JSON.stringify(…, null, 2)" node -e 'process.stdout.write(JSON.stringify(JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")), null, 2))' FILE
