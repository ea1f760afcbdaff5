#!/usr/bin/python3
"""A bare StatusNotifierWatcher for a session without a desktop panel: it takes the items that
register, as a panel's watcher does, and forgets those whose name leaves the bus.

usage: watcher.py [--registered FILE]

FILE gets the bus name of each item as it registers, one a line, so that a script can wait
for an app to be in the panel. Runs until killed or the bus goes.
"""
import argparse
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""
PATH = "/StatusNotifierWatcher"
INTERFACE = "org.kde.StatusNotifierWatcher"


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--registered")
    args = parser.parse_args()
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    info = Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0]
    items: dict[str, int] = {}
    loop = GLib.MainLoop()

    def emit(name, value=None):
        bus.emit_signal(None, PATH, INTERFACE, name, value)

    def vanished(_bus, service):
        if service in items:
            Gio.bus_unwatch_name(items.pop(service))
            emit("StatusNotifierItemUnregistered", GLib.Variant("(s)", (service,)))

    def call(_bus, sender, _path, _interface, method, params, invocation):
        (service,) = params.unpack()
        if method == "RegisterStatusNotifierItem":
            # An item may name its path instead of a bus name: then the sender is the service.
            if service.startswith("/"):
                service = sender
            if service not in items:
                items[service] = Gio.bus_watch_name_on_connection(
                    bus, service, Gio.BusNameWatcherFlags.NONE, None, vanished
                )
                emit("StatusNotifierItemRegistered", GLib.Variant("(s)", (service,)))
                if args.registered:
                    with open(args.registered, "a", encoding="utf-8") as f:
                        f.write(service + "\n")
        invocation.return_value(None)

    def get(_bus, _sender, _path, _interface, name):
        if name == "RegisteredStatusNotifierItems":
            return GLib.Variant("as", list(items))
        if name == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", True)
        return GLib.Variant("i", 0)

    bus.register_object(PATH, info, call, get, None)
    Gio.bus_own_name_on_connection(
        bus, INTERFACE, Gio.BusNameOwnerFlags.NONE, None, lambda *_: loop.quit()
    )
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
