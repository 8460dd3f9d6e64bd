"""Starts Debian's Orca as its own command does, except that it does not refuse to start when
another Orca of the same user runs: each test session has buses of its own, so Orcas of
parallel sessions never meet.

Usage: orca_launcher.py <orca arguments>
"""

import importlib.machinery
import importlib.util
import sys

ORCA = "/usr/bin/orca"

loader = importlib.machinery.SourceFileLoader("orca_command", ORCA)
spec = importlib.util.spec_from_loader("orca_command", loader)
command = importlib.util.module_from_spec(spec)
loader.exec_module(command)
command.otherOrcas = lambda: []
sys.exit(command.main())
