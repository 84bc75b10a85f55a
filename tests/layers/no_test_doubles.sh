#!/usr/bin/env bash
# The services library the game ships with and the game's executable hold none of the services'
# doubles (they live in vantor_services_testing, for the tests, the runner and the benchmark).
#   no_test_doubles.sh FILE...
set -euo pipefail
status=0
for file in "$@"; do
  found="$(nm -C --defined-only "$file" 2>/dev/null |
    grep -E 'vantor::(TestServices|ScriptedAdService|ScriptedVideoAdService)::' || true)"
  if [ -n "$found" ]; then
    echo "$(basename "$file") holds test doubles:"
    echo "$found" | head -n 5
    status=1
  else
    echo "no test doubles in $(basename "$file")"
  fi
done
exit "$status"
