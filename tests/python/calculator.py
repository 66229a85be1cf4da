"""The calculator program the module's results are checked against."""
import json
import os
import subprocess


def program():
    return os.environ.get("WINGDIV_PROGRAM", "wingdiv")


def run(*arguments):
    """The calculator's standard output; its failure fails the test."""
    done = subprocess.run([program(), *arguments], capture_output=True, text=True, check=False)
    assert done.returncode == 0, done.stderr
    return done.stdout


def typed(inputs):
    return [f"{key}={value}" for key, value in inputs.items()]


def document(*arguments):
    """The --json document of a command."""
    return json.loads(run(*arguments, "--json"))
