// The home with the seed worker's record, as a Qt Quick page: the same pictures at the same places
// and sizes (390 x 844 points), the same texts in the same faces. A measuring stick for the
// start-up benchmarks (bench/peers/qml/qml_home_peer.cpp), not part of the app.
import QtQuick
import QtQuick.Window

Window {
    id: home
    width: 390
    height: 844
    visible: true
    color: "black"

    // Set once the worker's record is drawn; the program prints the next frame's time and exits.
    property bool homeReady: false
    property var record: null

    readonly property color grey: Qt.rgba(110 / 255, 110 / 255, 110 / 255, 1)
    readonly property string ubuntu: "Ubuntu"

    // The app's wire format: a form body with QUERY and each value in Base64.
    function ask(route, fields, done) {
        var body = "QUERY=" + route
        for (var name in fields) body += "&" + name + "=" + Qt.btoa(fields[name])
        var request = new XMLHttpRequest()
        request.onreadystatechange = function () {
            if (request.readyState !== XMLHttpRequest.DONE) return
            var answer = null
            try { answer = JSON.parse(request.responseText) } catch (e) {}
            if (request.status !== 200 || answer === null) Qt.exit(1)
            else done(answer)
        }
        request.open("POST", serverBase + "/index.php")
        request.setRequestHeader("Content-Type", "application/x-www-form-urlencoded")
        request.send(body)
    }

    // "$12,000": thousands apart with commas, as the app writes a price.
    function priceText(value) {
        var digits = String(value)
        var text = ""
        for (var i = 0; i < digits.length; ++i) {
            if (i > 0 && (digits.length - i) % 3 === 0) text += ","
            text += digits[i]
        }
        return "$" + text
    }

    Component.onCompleted: {
        // What the app asks before its home shows the worker: the general parameters beside the
        // version check, then the silent sign-in, then the worker's record.
        ask("ParametrosGenerales/ParametrosYAreas", {}, function () {})
        ask("Version/ValidarVersion", {}, function () {
            ask("Login/IniciarSesion", {"CorreoElect": email, "Clave": password, "codigoDispositivo": "peer",
                                        "tipo_rol": "2"}, function (login) {
                ask("Persona/ConsultarDatosPersona", {"i_codigo_persona": String(login.codigo_persona), "token": " "},
                    function (r) {
                        record = r
                        homeReady = true
                    })
            })
        })
    }

    component Picture: Image {
        required property string file
        source: pictures + file
        smooth: true
        mipmap: false
    }
    component Label: Text {
        required property real centreX
        property bool bold: false
        x: centreX - width / 2
        font.family: home.ubuntu
        font.weight: bold ? Font.Bold : Font.Light
        property real pixels: 19.8
        font.pointSize: pixels * 0.75  // pixel sizes are whole numbers; 0.75 point a pixel at 96 dpi
        color: home.grey
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.0
    }

    Picture { file: "background.jpg"; x: -121.5; y: 0; width: 633; height: 844 }
    Picture { file: "cloud.png"; x: -39; y: 1.9; width: 312; height: 386.2 }
    Picture { file: "navbar.png"; x: 0; y: 0; width: 390; height: 39 }
    Picture { file: "navbar_inferior.png"; x: -39; y: 748.8; width: 468; height: 103.9 }
    Picture { file: "btn_puntos.png"; x: 24.7; y: 3; width: 33; height: 33 }
    Picture { file: "logoobrix2.png"; x: 145.5; y: 1; width: 98.9; height: 37.1 }
    Picture { file: "btn_campana.png"; x: 326.6; y: 5.6; width: 27.8; height: 27.8 }
    Picture { file: "icono_agregar_foto.png"; x: 42.9; y: 120.9; width: 156; height: 156 }
    Repeater {
        model: 5
        Picture {
            required property int index
            file: record && index < Math.min(5, Math.floor(Number(record.I_CALIFICACION))) ? "calificacion2_c.png"
                                                                                              : "calificacion2.png"
            x: 81.9 + 20.6 * index; y: 287.9; width: 19.8; height: 19.8
            visible: record !== null
        }
    }
    Label { centreX: 120.9; y: 312.6; bold: true; color: "white"; text: record ? record.C_NOMBRES_TRAB + " " + record.C_APELLIDOS_TRAB : "" }
    Label { centreX: 120.9; y: 340.1; pixels: 18.1; color: "white"; text: record ? record.C_ESTADO_ACT : "" }
    Text {
        // The banner of a worker whose record asks for one (the seed worker's does not).
        x: 20; y: 45; width: 350
        visible: text.length > 0
        text: record && (record.C_ESTADO === "PENDIENTE ENTREVISTA" || record.C_ESTADO === "I") ? record.TITULO_BANNER : ""
        font.family: home.ubuntu; font.pointSize: 16.5 * 0.75; color: home.grey; wrapMode: Text.WordWrap
    }

    Picture { file: "mask_on_off.png"; x: 278.7; y: 324.7; width: 57.7; height: 29.7 }
    Picture { file: "btn_on_off.png"; x: 278.7; y: 324.7; width: 57.7; height: 29.7 }
    Picture { file: "fondo_combo_over.png"; x: 266.4; y: 269.5; width: 98.9; height: 123.6 }
    Label { centreX: 307.6; y: 383.3; text: "Activo a turno\nde emergencia" }
    Label { centreX: 307.6; y: 455; bold: true; text: record ? home.priceText(record.D_VALOR) : "$0" }
    Label { centreX: 307.6; y: 487.9; text: "Tu precio por\nhora actual" }
    Picture { file: "fondo_combo_over.png"; x: 266.4; y: 430.4; width: 98.9; height: 98.9 }
    Label { centreX: 307.6; y: 559.6; bold: true; text: "0" }
    Label { centreX: 307.6; y: 584.3; text: "Horas\ntrabajadas" }

    Picture { file: "icono_lupa.png"; x: 41.2; y: 764.1; width: 49.5; height: 49.5 }
    Picture { file: "btn_horarios.png"; x: 170.3; y: 764.1; width: 49.5; height: 49.5 }
    Picture { file: "btn_turnos.png"; x: 299.3; y: 764.1; width: 49.5; height: 49.5 }
    Label { centreX: 65.9; y: 820.7; pixels: 16.5; text: "Ofertas" }
    Label { centreX: 195; y: 820.7; pixels: 16.5; text: "Horarios disponibles" }
    Label { centreX: 324.1; y: 820.7; pixels: 16.5; text: "Turnos" }
}
