# Sourced by the side-by-side scripts: best wall and CPU (user + system) times of commands.
#   timed VAR COMMAND...   runs COMMAND once (its output thrown away; status 1 counts as done,
#                          as lint and check end with 1 when they found something) and keeps
#                          the best wall time in VAR_wall and the best CPU time in VAR_cpu.
timed() {
  local var=$1; shift
  local TIMEFORMAT='%R %U %S' spent wall user sys cpu
  spent=$( { time "$@" >/dev/null 2>&1 || [ $? -eq 1 ]; } 2>&1 )
  read -r wall user sys <<<"$spent"
  cpu=$(echo "$user + $sys" | bc -l)
  local best_wall="${var}_wall" best_cpu="${var}_cpu"
  if [ -z "${!best_wall:-}" ] || (( $(echo "$wall < ${!best_wall}" | bc -l) )); then printf -v "$best_wall" '%s' "$wall"; fi
  if [ -z "${!best_cpu:-}" ] || (( $(echo "$cpu < ${!best_cpu}" | bc -l) )); then printf -v "$best_cpu" '%s' "$cpu"; fi
}

# The two figures of one command beside the hex dump's: "name: wall ms, CPU ms".
report() {
  local name=$1 var=$2 base=$3
  local w="${var}_wall" c="${var}_cpu" bw="${base}_wall" bc_="${base}_cpu"
  printf '%-20s wall %7.1f ms  CPU %7.1f ms\n' "$name" "$(echo "${!w} * 1000" | bc -l)" "$(echo "${!c} * 1000" | bc -l)"
}

ratios() {
  local name=$1 var=$2 base=$3
  local w="${var}_wall" c="${var}_cpu" bw="${base}_wall" bc_="${base}_cpu"
  printf 'ratio %s: wall %.2f, CPU %.2f\n' "$name" "$(echo "${!w} / ${!bw}" | bc -l)" "$(echo "${!c} / ${!bc_}" | bc -l)"
}
