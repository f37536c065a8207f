# Sourced by the tool tests. expect_usage_errors COMMAND runs `$tool COMMAND ARGS` for each line
# of stdin as ARGS and calls `fail` unless it ends with status 2 and one line on stderr. Needs
# $tool, $work and fail from the test.
expect_usage_errors() {
  local command="$1" args status
  while IFS= read -r args; do
    # shellcheck disable=SC2086
    "$tool" "$command" $args >/dev/null 2>"$work/err"
    status=$?
    [[ $status -eq 2 ]] || fail "$command $args: status $status"
    [[ $(wc -l <"$work/err") -eq 1 ]] || fail "$command $args: stderr is not one line"
  done
}
