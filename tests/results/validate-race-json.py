#!/usr/bin/python3
"""Validates race data JSON files against the race data schema (JSON Schema 2020-12).

Usage: validate-race-json.py SCHEMA FILE...
Prints what is wrong with each file and exits 1 when any is not JSON or not as the schema
says; exits 0 when all are.
"""
import json
import sys

import jsonschema


def reject_constant(name):
    # NaN and Infinity are no JSON, though Python's reader takes them.
    raise ValueError(f"{name} is not a JSON number")


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    schema_path, *paths = sys.argv[1:]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failed = False
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                document = json.load(f, parse_constant=reject_constant)
        except (OSError, ValueError) as error:
            print(f"{path}: not JSON: {error}")
            failed = True
            continue
        for error in validator.iter_errors(document):
            where = "/".join(str(part) for part in error.absolute_path)
            print(f"{path}: {where}: {error.message}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
