#!/usr/bin/env bash
# Fails if the script library needs more than its host's functions, or holds a mutable global.
set -euo pipefail
export LC_ALL=C
archive=$1

symbols() { nm --demangle --format=just-symbols "$1" "$archive" | sort -u; }
needed=$(comm -23 <(symbols --undefined-only) <(symbols --defined-only))
grep -q '^battle::api_post_msg' <<<"$needed" # or nm has told us nothing

allowed='^(battle::(api_[a-z_]+|script_random)\(|mem(cmp|cpy|move|set)$|abort$|__stack_chk_|_GLOBAL_OFFSET_TABLE_$)'
if grep -Ev "$allowed" <<<"$needed"; then
  echo "$archive needs the symbols above, which are not the host's" >&2
  exit 1
fi

# Constant tables of pointers sit in .data.rel.ro, which the loader makes read-only once it has filled them in.
if size -A "$archive" | awk '$1 ~ /^\.t?(data|bss)/ && $1 !~ /\.rel\.ro/ && $2 > 0' | grep .; then
  echo "$archive has the writable sections above" >&2
  exit 1
fi
echo "$archive needs only its host and has no mutable global"
