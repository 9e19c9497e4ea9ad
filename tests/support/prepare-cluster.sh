#!/usr/bin/env bash
# Starts the test run's private cluster and makes the template database every test copies.
set -euo pipefail
suite="$1"; dir="$2"
"$suite/pgcluster" init "$dir"
"$suite/pgcluster" createdb "$dir" vardo_template --demo
