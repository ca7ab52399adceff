#!/usr/bin/env python3
"""Validates the JSON that ncvedit writes for every file given, and for a new
document, against the schemas in docs/: --list --json of each file alone,
--check --json of all of them at once; and checks that jq reads the listing of
each file back as the same value."""
import json
import pathlib
import subprocess
import sys
import tempfile

import jsonschema


def run(args, expected_status):
    result = subprocess.run(args, capture_output=True)
    if result.returncode not in expected_status:
        sys.exit(f"{' '.join(args)}: exit status {result.returncode}: {result.stderr.decode(errors='replace')}")
    return result.stdout


def main():
    ncvedit, docs, *files = sys.argv[1:]
    if not files:
        sys.exit("no files to validate")
    schemas = {}
    for name in ("list", "check"):
        schema = json.loads(pathlib.Path(docs, f"ncvedit-{name}.schema.json").read_text())
        jsonschema.Draft202012Validator.check_schema(schema)
        schemas[name] = jsonschema.Draft202012Validator(schema)

    # A new document too: the editor's defaults, all three default tables.
    scratch = tempfile.TemporaryDirectory()
    new_file = str(pathlib.Path(scratch.name, "NEW.CFG"))
    run([ncvedit, "--new", new_file], {0})
    files = [*files, new_file]

    for path in files:
        listing = run([ncvedit, "--list", "--json", path], {0})
        value = json.loads(listing.decode("utf-8"))
        schemas["list"].validate(value)
        if value["file"] != path:
            sys.exit(f"{path}: the listing names {value['file']}")
        through_jq = subprocess.run(["jq", "."], input=listing, capture_output=True, check=True).stdout
        if json.loads(through_jq.decode("utf-8")) != value:
            sys.exit(f"{path}: jq reads the listing differently")
        print(f"ok  --list --json {path}: {len(value['events'])} events")

    checked = json.loads(run([ncvedit, "--check", "--json", *files], {0, 1}).decode("utf-8"))
    schemas["check"].validate(checked)
    if [item["file"] for item in checked] != files:
        sys.exit("--check --json does not name the files in order")
    print(f"ok  --check --json of {len(files)} files: "
          f"{sum(len(item['problems']) for item in checked)} problems")


if __name__ == "__main__":
    main()
