#!/usr/bin/python3
"""What a screen reader reads of one running program, through the accessibility bus (libatspi).

Started by a test with the program's process id. It writes every event the program sends as one
JSON line on its standard output, and answers the commands it reads from its standard input, one
JSON object a line:

  {"cmd": "tree", "path": [..]}            the showing objects from the one at that path on (the
                                           program's by default), in reading order; with
                                           "spoken": true, each with its actions as a reader
                                           speaks them (name, description, keys)
  {"cmd": "read", "path": [..]}            the object at that path
  {"cmd": "focused", "path": [..]}         as tree, only the objects that claim the focus
  {"cmd": "act", "path": [..], "action": "Toggle"}   does an action of the object at that path
  {"cmd": "settext", "path": [..], "text": ".."}     sets its text (EditableText.SetTextContents)
  {"cmd": "setvalue", "path": [..], "value": 3.0}    sets its value (Value.CurrentValue)
  {"cmd": "cell", "path": [..], "row": 0, "column": 1}
                                           the cell of the table at that path, through its Table
                                           interface, at the path its index in the table gives
  {"cmd": "sync"}                          answers once every event sent before has been written
  {"cmd": "listen", "event": "object:state-changed:showing", "on": true}
                                           follows that kind of event too from now on (one sent
                                           for many objects at once, which the others do
                                           without), or no longer ("on": false)

Each answer is a line {"reply": <cmd>, ...}. A call the program did not answer in time is told
as a line {"no_reply": <message>}. It ends when its input closes.
"""

import json
import warnings
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The interface getters of older libatspi, which Debian 12 still ships, say they are deprecated.
warnings.simplefilter("ignore", DeprecationWarning)

# The events a screen reader follows to speak: the focus, names, descriptions, values and texts
# that change, windows that open, selections and what is selected in them.
EVENTS = [
    "focus:",
    "object:state-changed:focused",
    "object:state-changed:checked",
    "object:state-changed:selected",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:value-changed",
    "object:selection-changed",
    "object:active-descendant-changed",
    "window:activate",
    "object:text-changed",
]

# No object keeps more children in the tree than this (a long list's rows).
MOST_CHILDREN = 400

# How long a call waits for the program's answer, in ms. The program answers from the test's own
# event loop, which a sanitizer slows many times over; libatspi's own wait (800 ms once the program
# has been on the bus for 15 s) passed a walk by the objects whose answer came later. Well under
# the half minute the test waits for an answer of this client.
ANSWER_WAIT = 20000


def write(record):
    sys.stdout.write(json.dumps(record) + "\n")
    sys.stdout.flush()


def answered(error):
    """Whether `error` is the program's answer (an object gone), not a call given up unanswered.

    A call given up is told to the test, which fails: what the walk left out was never read.
    """
    message = error.message or ""
    if "Did not receive a reply" in message or "Timeout" in message or "NoReply" in message:
        write({"no_reply": message})
        return False
    return True


def program(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error as error:
            answered(error)
            continue
    return None


def fresh(accessible):
    # Read from the program, never from what libatspi kept of an earlier answer.
    try:
        accessible.clear_cache()
    except (AttributeError, GLib.Error):
        pass
    return accessible


def names_of(targets):
    return [fresh(t).get_name() for t in targets if t is not None]


def said(ask, index):
    # What the program answers, or the error it gives instead: a question the bridge cannot
    # answer is the program's fault to tell, not the end of the walk.
    try:
        return ask(index) or ""
    except GLib.Error as error:
        answered(error)
        return "(error: %s)" % error.message


def describe(accessible, path, spoken=False):
    fresh(accessible)
    states = accessible.get_state_set()
    node = {
        "path": path,
        "id": getattr(accessible, "path", ""),
        "role": accessible.get_role_name(),
        "name": accessible.get_name() or "",
        "description": accessible.get_description() or "",
        "states": sorted(Atspi.StateType(s).value_nick for s in states.get_states()),
        "interfaces": sorted(accessible.get_interfaces()),
        "relations": {},
        "relation_ids": {},
    }
    for relation in accessible.get_relation_set() or []:
        kind = Atspi.RelationType(relation.get_relation_type()).value_nick
        targets = [relation.get_target(i) for i in range(relation.get_n_targets())]
        node["relations"].setdefault(kind, []).extend(names_of(targets))
        node["relation_ids"].setdefault(kind, []).extend(
            getattr(t, "path", "") for t in targets if t is not None)
    if "Value" in node["interfaces"]:
        value = accessible.get_value_iface()
        node["value"] = {
            "current": value.get_current_value(),
            "minimum": value.get_minimum_value(),
            "maximum": value.get_maximum_value(),
            "step": value.get_minimum_increment(),
        }
    if "Text" in node["interfaces"]:
        text = accessible.get_text_iface()
        node["text"] = text.get_text(0, min(text.get_character_count(), 400))
    if "Action" in node["interfaces"]:
        action = accessible.get_action_iface()
        count = action.get_n_actions()
        node["actions"] = [action.get_action_name(i) for i in range(count)]
    if "Action" in node["interfaces"] and spoken:
        # What a reader says of each: its name in the user's language, what it does, and the
        # keys that do it.
        node["spoken_actions"] = [
            {
                "name": said(action.get_localized_name, i),
                "description": said(action.get_action_description, i),
                "keys": said(action.get_key_binding, i),
            }
            for i in range(count)
        ]
    return node


def walk(accessible, path, nodes, focused_only=False, spoken=False):
    try:
        states = fresh(accessible).get_state_set()
        # What is not on screen is not read: a hidden page, a closed window.
        if path and not states.contains(Atspi.StateType.SHOWING):
            return
        if not focused_only or states.contains(Atspi.StateType.FOCUSED):
            nodes.append(describe(accessible, path, spoken))
    except GLib.Error as error:
        answered(error)
        return
    try:
        count = min(accessible.get_child_count(), MOST_CHILDREN)
    except GLib.Error as error:
        answered(error)
        return
    for i in range(count):
        try:
            child = accessible.get_child_at_index(i)
        except GLib.Error as error:
            answered(error)
            continue
        if child is not None:
            walk(child, path + [i], nodes, focused_only, spoken)


def at_path(app, path):
    accessible = app
    for i in path:
        accessible = accessible.get_child_at_index(i)
        if accessible is None:
            raise AttributeError("no object at %s" % path)
    return accessible


def flush_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def on_event(event):
    source = event.source
    record = {"event": event.type, "detail1": event.detail1, "id": getattr(source, "path", "")}
    try:
        fresh(source)
        record["role"] = source.get_role_name()
        record["name"] = source.get_name() or ""
        record["description"] = source.get_description() or ""
        # A reader reads out the text of the editor the focus comes to, which may stand outside
        # the tree (a list's row editor).
        focus = event.type.startswith("focus") or event.type.endswith(":focused")
        if focus and "Text" in source.get_interfaces():
            text = source.get_text_iface()
            record["text"] = text.get_text(0, min(text.get_character_count(), 400))
    except GLib.Error as error:
        answered(error)
        record["role"] = record["name"] = record["description"] = ""
    if isinstance(event.any_data, str):
        record["data"] = event.any_data
    write(record)


def main():
    pid = int(sys.argv[1])
    Atspi.set_timeout(ANSWER_WAIT, ANSWER_WAIT)
    listener = Atspi.EventListener.new(on_event)
    for kind in EVENTS:
        listener.register(kind)
    loop = GLib.MainLoop()
    pending = b""

    def on_input(channel, condition):
        nonlocal pending
        data = channel.read()
        if not data:
            loop.quit()
            return False
        pending += data
        while b"\n" in pending:
            line, pending = pending.split(b"\n", 1)
            if line.strip():
                command = json.loads(line)
                # A question about an object that is gone is answered with the error: the
                # reader goes on with the next.
                try:
                    answer(command)
                except (AttributeError, GLib.Error) as error:
                    if isinstance(error, GLib.Error):
                        answered(error)
                    write({"reply": command.get("cmd"), "error": str(error)})
        return True

    def answer(command):
        app = program(pid)
        kind = command.get("cmd")
        if app is None:
            write({"reply": kind, "error": "the program is not on the bus"})
            return
        if kind in ("tree", "focused"):
            nodes = []
            path = command.get("path", [])
            walk(at_path(app, path), path, nodes, kind == "focused", command.get("spoken", False))
            write({"reply": kind, "nodes": nodes})
        elif kind == "read":
            path = command["path"]
            node = describe(at_path(app, path), path, command.get("spoken", False))
            write({"reply": kind, "nodes": [node]})
        elif kind == "cell":
            path = command["path"]
            table = at_path(app, path).get_table_iface()
            cell = table.get_accessible_at(command["row"], command["column"])
            nodes = [] if cell is None else [describe(cell, path + [cell.get_index_in_parent()])]
            write({"reply": kind, "nodes": nodes})
        elif kind == "act":
            target = at_path(app, command["path"])
            action = target.get_action_iface()
            done = False
            for i in range(action.get_n_actions()):
                if action.get_action_name(i) == command["action"]:
                    done = action.do_action(i)
                    break
            write({"reply": kind, "done": bool(done)})
        elif kind == "settext":
            target = at_path(app, command["path"])
            done = target.get_editable_text_iface().set_text_contents(command["text"])
            write({"reply": kind, "done": bool(done)})
        elif kind == "setvalue":
            target = at_path(app, command["path"])
            done = target.get_value_iface().set_current_value(command["value"])
            write({"reply": kind, "done": bool(done)})
        elif kind == "listen":
            if command.get("on", True):
                listener.register(command["event"])
            else:
                listener.deregister(command["event"])
            write({"reply": kind, "done": True})
        elif kind == "sync":
            # A call answered by the program comes after every event it sent before it.
            app.get_child_count()
            flush_events()
            write({"reply": kind, "ready": True})
        else:
            write({"reply": kind, "error": "unknown command"})

    stdin = GLib.IOChannel.unix_new(sys.stdin.fileno())
    stdin.set_encoding(None)
    stdin.set_flags(GLib.IOFlags.NONBLOCK)
    GLib.io_add_watch(stdin, GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP, on_input)
    write({"ready": True})
    loop.run()


if __name__ == "__main__":
    main()
