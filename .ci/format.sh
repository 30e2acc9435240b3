# Sourced by ./check: every C++ file, tracked or new, formatted with the repository's
# .clang-format, or the check stops with one line naming the files.
# shellcheck shell=bash

check_format() {
    local files=() file
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        while IFS= read -r -d '' file; do
            [[ -f "$file" ]] && files+=("$file")
        done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
    else
        while IFS= read -r -d '' file; do
            files+=("$file")
        done < <(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0)
    fi
    ((${#files[@]} == 0)) && return 0

    local report status=0
    report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1) || status=$?
    ((status == 0)) && return 0
    local unformatted
    unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*\[-Wclang-format-violations\]$/\1/p' \
        <<<"$report" | sort -u | tr '\n' ' ')
    if [[ -n "$unformatted" ]]; then
        echo "Not formatted with .clang-format (clang-format -i fixes them): ${unformatted% }" >&2
    else
        echo "clang-format failed: $(head -n 1 <<<"$report")" >&2
    fi
    return 1
}
