#!/usr/bin/python3
"""A local FTP server for the demo and the tests of Send Data.

Accounts and passwords never come on the command line: the demo's are read
from its vanto.ini (--ini), a test hands its own as JSON on standard input
(--accounts-stdin). The server prints "PORT <n>" once it listens (port 0
picks a free one) and serves until it is stopped.

Test switches: --stop-after BYTES ends the whole server once that many bytes
of an upload have arrived (a transfer cut short); --keep-half stores only
half of each file but reports success; --log FILE records each
connection, login and stored file, one line each.
"""
import argparse
import configparser
import json
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


def read_ini(path):
    """The [Upload] account and port of a vanto.ini."""
    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    ini.read(path, encoding="utf-8")
    section = ini["Upload"] if ini.has_section("Upload") else {}
    user = section.get("User", "vanto").strip('"')
    password = section.get("Password", "").strip('"')
    if not password:
        sys.exit("vanto-ftpd: %s has no Upload/Password" % path)
    port = int(section.get("Port", "21"))
    return [{"user": user, "password": password, "perm": "elradfmw"}], port


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True, help="folder the accounts write to")
    ap.add_argument("--port", type=int,
                    help="default: the Upload/Port of --ini, else a free one")
    ap.add_argument("--ini", help="vanto.ini whose [Upload] account to serve")
    ap.add_argument("--accounts-stdin", action="store_true",
                    help='read [{"user", "password", "perm"}, ...] as JSON from stdin')
    ap.add_argument("--stop-after", type=int, default=0)
    ap.add_argument("--keep-half", action="store_true",
                    help="keep only the first half of each stored file, and say OK")
    ap.add_argument("--tls-cert", help="PEM certificate; --tls-key its key: FTPS only")
    ap.add_argument("--tls-key")
    ap.add_argument("--log")
    args = ap.parse_args()

    port = 0
    if args.accounts_stdin:
        accounts = json.loads(sys.stdin.readline())
    elif args.ini:
        accounts, port = read_ini(args.ini)
    else:
        sys.exit("vanto-ftpd: give --ini or --accounts-stdin")
    if args.port is not None:
        port = args.port

    os.makedirs(args.root, exist_ok=True)
    authorizer = DummyAuthorizer()
    for a in accounts:
        authorizer.add_user(a["user"], a["password"], args.root, perm=a.get("perm", "elradfmw"))

    log = open(args.log, "a", buffering=1) if args.log else None

    def note(line):
        if log:
            log.write(line + "\n")

    class CutDTP(DTPHandler):
        def handle_read(self):
            DTPHandler.handle_read(self)
            if args.stop_after and self.tot_bytes_received >= args.stop_after:
                note("STOPPED %d" % self.tot_bytes_received)
                os._exit(0)

        handle_read_event = handle_read  # the base class reads through this name

    base = FTPHandler
    if args.tls_cert:
        from pyftpdlib.handlers import TLS_FTPHandler
        base = TLS_FTPHandler

    class Handler(base):
        if not args.tls_cert:
            dtp_handler = CutDTP

        def on_connect(self):
            note("CONNECT %s:%d" % (self.remote_ip, self.remote_port))

        def on_login(self, username):
            note("LOGIN %s" % username)

        def on_login_failed(self, username, password):
            note("LOGIN-FAILED %s" % username)

        def on_file_received(self, file):
            if args.keep_half:
                os.truncate(file, os.path.getsize(file) // 2)
            note("STORED %s" % os.path.basename(file))

        def on_incomplete_file_received(self, file):
            note("INCOMPLETE %s" % os.path.basename(file))

    Handler.authorizer = authorizer
    if args.tls_cert:
        Handler.certfile = args.tls_cert
        Handler.keyfile = args.tls_key
        Handler.tls_control_required = True
        Handler.tls_data_required = True
    # A wrong password is answered after a short pause rather than pyftpdlib's
    # three seconds: the local server only serves the demo and the tests.
    Handler.auth_failed_timeout = 0.3
    Handler.banner = "Vanto test FTP server"
    # pyftpdlib logs every command; keep the terminal quiet.
    import logging
    logging.basicConfig(level=logging.WARNING)

    server = FTPServer(("127.0.0.1", port), Handler)
    print("PORT %d" % server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
