<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Localisation</name>
    <message id="signing_in">
        <source>Signing in…</source>
        <translation>Anmeldung…</translation>
    </message>
    <message id="loading">
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message id="login_email">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="login_password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="sign_in">
        <source>SIGN IN</source>
        <translation>ANMELDEN</translation>
    </message>
    <message id="auto_sign_in">
        <source>Sign in automatically</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message id="demo_account">
        <source>Try the demo account</source>
        <translation>Demokonto ausprobieren</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="app_version">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="check_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Bitte prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message id="application_can_not_detect_connection">
        <source>The application cannot detect an internet connection.</source>
        <translation>Die App findet keine Internetverbindung.</translation>
    </message>
    <message id="error_loading_data">
        <source>Error loading data.</source>
        <translation>Fehler beim Laden der Daten.</translation>
    </message>
    <message id="error_loading_data_try_again">
        <source>Error loading data. Please try again.</source>
        <translation>Fehler beim Laden der Daten. Bitte erneut versuchen.</translation>
    </message>
    <message id="location_summary">
        <source>Location Summary</source>
        <translation>Standortübersicht</translation>
    </message>
    <message id="summary">
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message id="pending_invoices">
        <source>Pending invoices</source>
        <translation>Offene Rechnungen</translation>
    </message>
    <message id="no_pending_invoices">
        <source>No pending invoices.</source>
        <translation>Keine offenen Rechnungen.</translation>
    </message>
    <message id="pending_invoices_not_loaded">
        <source>Could not load the pending invoices.</source>
        <translation>Die offenen Rechnungen konnten nicht geladen werden.</translation>
    </message>
    <message id="without_tags">
        <source>Without tags</source>
        <translation>Ohne Tags</translation>
    </message>
    <message id="projections">
        <source>Projection</source>
        <translation>Prognose</translation>
    </message>
    <message id="on_date">
        <source>On date</source>
        <translation>Am Datum</translation>
    </message>
    <message id="mtd">
        <source>MTD</source>
        <translation>Monat bis heute</translation>
    </message>
    <message id="ytd">
        <source>YTD</source>
        <translation>Jahr bis heute</translation>
    </message>
    <message id="last_year">
        <source>Last year</source>
        <translation>Vorjahr</translation>
    </message>
    <message id="percent_change">
        <source>% Change</source>
        <translation>% Änderung</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="thousands">
        <source>Thousands</source>
        <translation>Tausend</translation>
    </message>
    <message id="chart_max">
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message id="chart_min">
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message id="chart_avg">
        <source>Avg</source>
        <translation>Ø</translation>
    </message>
    <message id="pool_margin">
        <source>Pool Margin</source>
        <translation>Poolmarge</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message id="store_kpi_title">
        <source>Store</source>
        <translation>Shop</translation>
    </message>
    <message id="fuel_kpi_title">
        <source>Fuel</source>
        <translation>Kraftstoff</translation>
    </message>
    <message id="profit_projection_title">
        <source>Profit projection</source>
        <translation>Gewinnprognose</translation>
    </message>
    <message id="gpm">
        <source>GPM</source>
        <translation>Bruttomarge</translation>
    </message>
    <message id="inventory">
        <source>Inventory</source>
        <translation>Bestand</translation>
    </message>
    <message id="inventory_over_short">
        <source>Inventory over/short</source>
        <translation>Bestandsdifferenz</translation>
    </message>
    <message id="store">
        <source>Store</source>
        <translation>Shop</translation>
    </message>
    <message id="fuel">
        <source>Fuel</source>
        <translation>Kraftstoff</translation>
    </message>
    <message id="vip">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="allowance">
        <source>Allowance</source>
        <translation>Vergütung</translation>
    </message>
    <message id="total_profit">
        <source>Total profit</source>
        <translation>Gesamtgewinn</translation>
    </message>
    <message id="fuel_volume">
        <source>Gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message id="profit">
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message id="merchandise_invoices">
        <source>Merchandise Invoices</source>
        <translation>Warenrechnungen</translation>
    </message>
    <message id="fuel_invoices">
        <source>Fuel Invoices</source>
        <translation>Kraftstoffrechnungen</translation>
    </message>
    <message id="receive_purchases">
        <source>Receive Purchases</source>
        <translation>Wareneingang</translation>
    </message>
    <message id="expense_invoices">
        <source>Expense Invoices</source>
        <translation>Ausgabenrechnungen</translation>
    </message>
    <message id="lottery_invoices">
        <source>Lottery Invoices</source>
        <translation>Lotterierechnungen</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Umsatz</translation>
    </message>
    <message id="price_report">
        <source>Price Report</source>
        <translation>Preisbericht</translation>
    </message>
    <message id="store_sales_history">
        <source>Store Sales History</source>
        <translation>Verlauf der Ladenumsätze</translation>
    </message>
    <message id="gpm_progress">
        <source>Gross Profit Margin</source>
        <translation>Bruttogewinnmarge</translation>
    </message>
    <message id="pool_margin_progress">
        <source>Pool Margin</source>
        <translation>Poolmarge</translation>
    </message>
    <message id="fuel_sales_history">
        <source>Fuel Sales History</source>
        <translation>Verlauf der Kraftstoffumsätze</translation>
    </message>
    <message id="fuel_profit_progress">
        <source>Fuel Profit</source>
        <translation>Kraftstoffgewinn</translation>
    </message>
    <message id="vip_report">
        <source>VIP Report</source>
        <translation>VIP-Bericht</translation>
    </message>
    <message id="inventory_adjustment_history">
        <source>Inventory Adjustment History</source>
        <translation>Verlauf der Bestandskorrekturen</translation>
    </message>
    <message id="store_profit_by_category">
        <source>Store Profit by Category</source>
        <translation>Ladengewinn nach Kategorie</translation>
    </message>
    <message id="inventory_level_by_category">
        <source>Inventory Level by Category</source>
        <translation>Bestand nach Kategorie</translation>
    </message>
    <message id="item_sales_by_tags">
        <source>Item Sales by Tags</source>
        <translation>Artikelumsatz nach Tags</translation>
    </message>
    <message id="price_history">
        <source>Price History</source>
        <translation>Preisverlauf</translation>
    </message>
    <message id="shift_n">
        <source>Shift</source>
        <translation>Schicht</translation>
    </message>
    <message id="last_30_days">
        <source>Last 30 Days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message id="last_month">
        <source>Last Month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message id="mtd_last_year">
        <source>MTD, Last Year</source>
        <translation>Monat bis heute, Vorjahr</translation>
    </message>
    <message id="last_30_days_last_year">
        <source>Last 30 Days, Last Year</source>
        <translation>Letzte 30 Tage, Vorjahr</translation>
    </message>
    <message id="last_month_last_year">
        <source>Last Month, Last Year</source>
        <translation>Letzter Monat, Vorjahr</translation>
    </message>
    <message id="ytd_last_year">
        <source>YTD, Last Year</source>
        <translation>Jahr bis heute, Vorjahr</translation>
    </message>
    <message id="vip_loads">
        <source>Loads</source>
        <translation>Ladungen</translation>
    </message>
    <message id="vip_gallons">
        <source>Gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message id="vip_amount">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="vip_allowance">
        <source>Allowance</source>
        <translation>Vergütung</translation>
    </message>
    <message id="adjustment_counted">
        <source>Counted</source>
        <translation>Gezählt</translation>
    </message>
    <message id="adjustment_book">
        <source>Book</source>
        <translation>Buchbestand</translation>
    </message>
    <message id="adjustment_over_short">
        <source>Over / Short</source>
        <translation>Über / Unter</translation>
    </message>
    <message id="profit_pie">
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message id="loss_pie">
        <source>Loss</source>
        <translation>Verlust</translation>
    </message>
    <message id="no_report_data">
        <source>No data for this report</source>
        <translation>Keine Daten für diesen Bericht</translation>
    </message>
    <message id="last_7_days">
        <source>Last 7 Days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message id="last_90_days">
        <source>Last 90 Days</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message id="all_days">
        <source>All Days</source>
        <translation>Alle Tage</translation>
    </message>
    <message id="by_month">
        <source>By Month</source>
        <translation>Nach Monat</translation>
    </message>
    <message id="gallons_unit">
        <source>gal</source>
        <translation>gal</translation>
    </message>
    <message id="retail_price">
        <source>Retail</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message id="cost_price">
        <source>Cost</source>
        <translation>Einkaufspreis</translation>
    </message>
    <message id="competitors">
        <source>Competitors</source>
        <translation>Mitbewerber</translation>
    </message>
    <message id="price_change">
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message id="fuel_grade">
        <source>Grade</source>
        <translation>Sorte</translation>
    </message>
    <message id="updated_at">
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message id="price_book">
        <source>Price Book</source>
        <translation>Preisbuch</translation>
    </message>
    <message id="pricebook_items">
        <source>Items</source>
        <translation>Artikel</translation>
    </message>
    <message id="pricebook_item">
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message id="pricebook_search_prompt">
        <source>Search by name or code</source>
        <translation>Nach Name oder Code suchen</translation>
    </message>
    <message id="pricebook_no_items">
        <source>No items found.</source>
        <translation>Keine Artikel gefunden.</translation>
    </message>
    <message id="pricebook_nothing_to_show">
        <source>Nothing to show yet.</source>
        <translation>Noch nichts anzuzeigen.</translation>
    </message>
    <message id="search_failed">
        <source>Could not search the price book. The item may exist.</source>
        <translation>Das Preisbuch konnte nicht durchsucht werden. Der Artikel existiert vielleicht.</translation>
    </message>
    <message id="error_save_item">
        <source>Could not save the item.</source>
        <translation>Der Artikel konnte nicht gespeichert werden.</translation>
    </message>
    <message id="item_changes_not_saved">
        <source>Not every change was taken.</source>
        <translation>Nicht alle Änderungen wurden übernommen.</translation>
    </message>
    <message id="code_check_failed">
        <source>Could not check the code.</source>
        <translation>Der Code konnte nicht geprüft werden.</translation>
    </message>
    <message id="incorrect_min_max_retail">
        <source>The maximum retail is below the minimum retail.</source>
        <translation>Der Höchstpreis liegt unter dem Mindestpreis.</translation>
    </message>
    <message id="current_retail_validation_error">
        <source>The current retail should be between %1 and %2.</source>
        <translation>Der aktuelle Preis sollte zwischen %1 und %2 liegen.</translation>
    </message>
    <message id="recommended_retail_validation_error">
        <source>The recommended retail should be between %1 and %2.</source>
        <translation>Der empfohlene Preis sollte zwischen %1 und %2 liegen.</translation>
    </message>
    <message id="upc">
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message id="ean13">
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message id="ean8">
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message id="item_name">
        <source>Description</source>
        <translation>Bezeichnung</translation>
    </message>
    <message id="item_crname">
        <source>Register description</source>
        <translation>Kassenbezeichnung</translation>
    </message>
    <message id="item_plu">
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message id="item_current_retail">
        <source>Current retail</source>
        <translation>Aktueller Preis</translation>
    </message>
    <message id="item_min_retail">
        <source>Min retail</source>
        <translation>Mindestpreis</translation>
    </message>
    <message id="item_max_retail">
        <source>Max retail</source>
        <translation>Höchstpreis</translation>
    </message>
    <message id="item_recommended_retail">
        <source>Recommended retail</source>
        <translation>Empfohlener Preis</translation>
    </message>
    <message id="item_department">
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message id="item_category">
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message id="item_none_chosen">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="item_save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="item_count">
        <source>Count</source>
        <translation>Zählung</translation>
    </message>
    <message id="item_shelf_tags">
        <source>Shelf tag</source>
        <translation>Regaletikett</translation>
    </message>
    <message id="item_new">
        <source>New item</source>
        <translation>Neuer Artikel</translation>
    </message>
    <message id="camera_access_denied">
        <source>Camera access is off. Tap to close.</source>
        <translation>Der Kamerazugriff ist aus. Zum Schließen tippen.</translation>
    </message>
    <message id="journal_no_results">
        <source>No Results Found.</source>
        <translation>Keine Ergebnisse gefunden.</translation>
    </message>
    <message id="journal_no_results_detail">
        <source>This may indicate no events for the filters applied, or Krevlin solution was not enabled during selected period.</source>
        <translation>Möglicherweise gibt es keine Ereignisse für diese Filter, oder Krevlin war im gewählten Zeitraum nicht aktiv.</translation>
    </message>
    <message id="journal_not_loaded">
        <source>Could not load the journal. Pull down to try again.</source>
        <translation>Das Journal konnte nicht geladen werden. Zum Wiederholen nach unten ziehen.</translation>
    </message>
    <message id="journal_today">
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message id="journal_yesterday">
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message id="journal_last_7_days">
        <source>Last 7 Days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message id="journal_mtd">
        <source>MTD</source>
        <translation>Monat</translation>
    </message>
    <message id="journal_filter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="journal_all_events">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="journal_voids_cancels">
        <source>Voids / Cancels</source>
        <translation>Stornos</translation>
    </message>
    <message id="journal_refunds">
        <source>Refunds</source>
        <translation>Erstattungen</translation>
    </message>
    <message id="journal_no_sale">
        <source>No Sale</source>
        <translation>Kein Verkauf</translation>
    </message>
    <message id="journal_discounts">
        <source>Discounts</source>
        <translation>Rabatte</translation>
    </message>
    <message id="journal_direct_dep_sales">
        <source>Direct Dept. Sales</source>
        <translation>Direktverkäufe</translation>
    </message>
    <message id="journal_age_restrictions">
        <source>Age Restrictions</source>
        <translation>Altersprüfung</translation>
    </message>
    <message id="journal_cash_control">
        <source>Cash Control</source>
        <translation>Bargeldkontrolle</translation>
    </message>
    <message id="journal_payments_control">
        <source>Payments Control</source>
        <translation>Zahlungskontrolle</translation>
    </message>
    <message id="journal_fda">
        <source>Food Stamps</source>
        <translation>Lebensmittelmarken</translation>
    </message>
    <message id="journal_no_event">
        <source>No Event</source>
        <translation>Kein Ereignis</translation>
    </message>
    <message id="journal_filter_title">
        <source>Journal Filter</source>
        <translation>Journalfilter</translation>
    </message>
    <message id="journal_period">
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message id="journal_from">
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message id="journal_to">
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message id="journal_events">
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message id="journal_pos_code">
        <source>POS Code</source>
        <translation>Kassencode</translation>
    </message>
    <message id="journal_amount">
        <source>Sale Amount</source>
        <translation>Verkaufsbetrag</translation>
    </message>
    <message id="journal_min">
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message id="journal_max">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="journal_department">
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message id="journal_employee">
        <source>Employee</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message id="journal_reset">
        <source>RESET</source>
        <translation>ZURÜCKSETZEN</translation>
    </message>
    <message id="journal_apply">
        <source>APPLY</source>
        <translation>ANWENDEN</translation>
    </message>
    <message id="journal_search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="krv_promo_title">
        <source>Loss prevention</source>
        <translation>Verlustprävention</translation>
    </message>
    <message id="krv_promo_text">
        <source>Watch every sale with its video: the POS journal is part of the Krevlin product, which this account does not use yet.</source>
        <translation>Jeder Verkauf mit seinem Video: Das Kassenjournal gehört zum Produkt Krevlin, das dieses Konto noch nicht nutzt.</translation>
    </message>
    <message id="week_n">
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message id="fuel_invoices_list">
        <source>Fuel Invoices</source>
        <translation>Kraftstoffrechnungen</translation>
    </message>
    <message id="bols_list">
        <source>Bills of Lading</source>
        <translation>Frachtbriefe</translation>
    </message>
    <message id="credit_card_statements">
        <source>Credit Card Statements</source>
        <translation>Kartenabrechnungen</translation>
    </message>
    <message id="bol_n">
        <source>BOL #</source>
        <translation>Frachtbrief Nr. </translation>
    </message>
    <message id="inv_n">
        <source>Inv #</source>
        <translation>Rechn. Nr. </translation>
    </message>
    <message id="batch_n">
        <source>Batch #</source>
        <translation>Stapel Nr. </translation>
    </message>
    <message id="due">
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message id="loading_data">
        <source>Loading data…</source>
        <translation>Daten werden geladen…</translation>
    </message>
    <message id="image_deleted">
        <source>Page deleted</source>
        <translation>Seite gelöscht</translation>
    </message>
    <message id="image_delete_fault">
        <source>The page could not be deleted</source>
        <translation>Die Seite konnte nicht gelöscht werden</translation>
    </message>
    <message id="fd_bol">
        <source>BOL</source>
        <translation>Frachtbrief</translation>
    </message>
    <message id="fd_order">
        <source>Order</source>
        <translation>Bestellung</translation>
    </message>
    <message id="fd_invoice">
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message id="fd_city">
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message id="fd_terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="fd_vendor">
        <source>Vendor</source>
        <translation>Lieferant</translation>
    </message>
    <message id="fd_bill_to">
        <source>Bill to</source>
        <translation>Rechnung an</translation>
    </message>
    <message id="fd_volume">
        <source>Volume</source>
        <translation>Menge</translation>
    </message>
    <message id="fd_total">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="fd_balance_due">
        <source>Balance due</source>
        <translation>Offener Betrag</translation>
    </message>
    <message id="fd_ar_date">
        <source>A/R date</source>
        <translation>Gutschriftsdatum</translation>
    </message>
    <message id="fd_batch">
        <source>Batch</source>
        <translation>Stapel</translation>
    </message>
    <message id="fd_state">
        <source>State</source>
        <translation>Bundesstaat</translation>
    </message>
    <message id="fd_gross">
        <source>Gross</source>
        <translation>Brutto</translation>
    </message>
    <message id="fd_fee">
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message id="fd_net">
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Offen</translation>
    </message>
    <message id="accepted">
        <source>Accepted</source>
        <translation>Angenommen</translation>
    </message>
    <message id="shifts_list">
        <source>Shifts</source>
        <translation>Schichten</translation>
    </message>
    <message id="shift_was_not_accepted">
        <source>Shift was not accepted</source>
        <translation>Die Schicht wurde nicht angenommen</translation>
    </message>
    <message id="total_fuel">
        <source>Total Fuel</source>
        <translation>Kraftstoff gesamt</translation>
    </message>
    <message id="net_dpt_sales">
        <source>Net Department Sales</source>
        <translation>Nettoumsatz Warengruppen</translation>
    </message>
    <message id="lottery_net_sales">
        <source>Lottery Net Sales</source>
        <translation>Lotto-Nettoumsatz</translation>
    </message>
    <message id="total_sales">
        <source>Total Sales</source>
        <translation>Gesamtumsatz</translation>
    </message>
    <message id="total_other_revenue">
        <source>Total Other Revenue</source>
        <translation>Sonstige Einnahmen gesamt</translation>
    </message>
    <message id="car_wash">
        <source>Car Wash</source>
        <translation>Autowäsche</translation>
    </message>
    <message id="cash_register_shifts">
        <source>Cash Register Shifts</source>
        <translation>Kassenschichten</translation>
    </message>
    <message id="shift_start">
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message id="shift_end">
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message id="shift_number">
        <source>Shift #</source>
        <translation>Schicht Nr.</translation>
    </message>
    <message id="no_shifts">
        <source>No shifts</source>
        <translation>Keine Schichten</translation>
    </message>
    <message id="shift_report">
        <source>Shift Report</source>
        <translation>Schichtbericht</translation>
    </message>
    <message id="fuel_products">
        <source>Fuel</source>
        <translation>Kraftstoff</translation>
    </message>
    <message id="column_price">
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message id="column_volume">
        <source>Volume</source>
        <translation>Menge</translation>
    </message>
    <message id="column_sales">
        <source>Sales</source>
        <translation>Umsatz</translation>
    </message>
    <message id="column_count">
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message id="column_amount">
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message id="column_gpm">
        <source>GPM</source>
        <translation>BGM</translation>
    </message>
    <message id="column_profit">
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message id="sales_summary">
        <source>Sales Summary</source>
        <translation>Umsatzübersicht</translation>
    </message>
    <message id="credit_sales">
        <source>Credit Sales</source>
        <translation>Kartenumsätze</translation>
    </message>
    <message id="other_sales">
        <source>Other Sales</source>
        <translation>Sonstige Umsätze</translation>
    </message>
    <message id="miscellaneous_summary">
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message id="department_sales">
        <source>Department Sales</source>
        <translation>Umsatz nach Warengruppe</translation>
    </message>
    <message id="shift_accept">
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message id="shift_reject">
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message id="shift_undo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="shift_number_caption">
        <source>Shift Number</source>
        <translation>Schichtnummer</translation>
    </message>
    <message id="shift_date_caption">
        <source>Shift Date</source>
        <translation>Schichtdatum</translation>
    </message>
    <message id="reject_comment_caption">
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message id="transactions">
        <source>Transactions</source>
        <translation>Transaktionen</translation>
    </message>
    <message id="inventory_sh">
        <source>Inventory</source>
        <translation>Inventur</translation>
    </message>
    <message id="purch">
        <source>Purch</source>
        <translation>Einkauf</translation>
    </message>
    <message id="no_data">
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message id="locations_title">
        <source>Locations</source>
        <translation>Standorte</translation>
    </message>
    <message id="search_locations">
        <source>Search locations</source>
        <translation>Standorte suchen</translation>
    </message>
    <message id="totals">
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message id="location_info">
        <source>Location Info</source>
        <translation>Standortdaten</translation>
    </message>
    <message id="link_contact">
        <source>Link a contact</source>
        <translation>Kontakt verknüpfen</translation>
    </message>
    <message id="link_contact_message">
        <source>Keep people you call about this location at hand</source>
        <translation>Personen, die Sie zu diesem Standort anrufen, griffbereit halten</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="fuel_inventory">
        <source>Fuel Inventory</source>
        <translation>Kraftstoffbestand</translation>
    </message>
    <message id="max">
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message id="inventory_column">
        <source>Inventory</source>
        <translation>Bestand</translation>
    </message>
    <message id="delivery_column">
        <source>Delivery</source>
        <translation>Lieferung</translation>
    </message>
    <message id="fuel_orders_strip">
        <source>Gasoline orders</source>
        <translation>Kraftstoffbestellungen</translation>
    </message>
    <message id="reload_before_saving">
        <source>These figures belong to another location or date. Reload before saving.</source>
        <translation>Diese Zahlen gehören zu einem anderen Standort oder Datum. Vor dem Speichern neu laden.</translation>
    </message>
    <message id="save_error_occurred">
        <source>An error occurred while saving.</source>
        <translation>Beim Speichern ist ein Fehler aufgetreten.</translation>
    </message>
    <message id="inventory_date">
        <source>Inventory:</source>
        <translation>Bestand:</translation>
    </message>
    <message id="run_out_date">
        <source>Runs out:</source>
        <translation>Leer am:</translation>
    </message>
    <message id="volume_heading">
        <source>Volume</source>
        <translation>Menge</translation>
    </message>
    <message id="inches_heading">
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message id="numerator_heading">
        <source>Num.</source>
        <translation>Zähler</translation>
    </message>
    <message id="denominator_heading">
        <source>Den.</source>
        <translation>Nenner</translation>
    </message>
    <message id="save_readings">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="recent_loads">
        <source>Recent Loads</source>
        <translation>Letzte Lieferungen</translation>
    </message>
    <message id="no_recent_loads">
        <source>No recent loads</source>
        <translation>Keine Lieferungen</translation>
    </message>
    <message id="invoice_n">
        <source>Invoice #</source>
        <translation>Rechnung Nr. </translation>
    </message>
    <message id="new_invoice">
        <source>New Invoice</source>
        <translation>Neue Rechnung</translation>
    </message>
    <message id="select_MOP">
        <source>Select Method of Payment</source>
        <translation>Zahlungsart wählen</translation>
    </message>
    <message id="document_saved_successfully">
        <source>The document was saved.</source>
        <translation>Das Dokument wurde gespeichert.</translation>
    </message>
    <message id="document_not_loaded">
        <source>The document is not loaded. Refresh before saving.</source>
        <translation>Das Dokument ist nicht geladen. Vor dem Speichern aktualisieren.</translation>
    </message>
    <message id="all_fields_required">
        <source>All fields are required. Please, fill all fields and attach at least one image.</source>
        <translation>Alle Felder sind Pflichtfelder. Bitte alle ausfüllen und mindestens ein Bild anhängen.</translation>
    </message>
    <message id="doc_vendor">
        <source>Vendor</source>
        <translation>Lieferant</translation>
    </message>
    <message id="doc_document_number">
        <source>Document Number</source>
        <translation>Belegnummer</translation>
    </message>
    <message id="doc_expense_category">
        <source>Expense Category</source>
        <translation>Ausgabenkategorie</translation>
    </message>
    <message id="doc_total_cost">
        <source>Total Cost</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message id="doc_method_of_payment">
        <source>Method of Payment</source>
        <translation>Zahlungsart</translation>
    </message>
    <message id="doc_check_number">
        <source>Check Number</source>
        <translation>Schecknummer</translation>
    </message>
    <message id="doc_comments">
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message id="doc_comment_prompt">
        <source>Write a comment</source>
        <translation>Kommentar schreiben</translation>
    </message>
    <message id="doc_send">
        <source>SEND</source>
        <translation>SENDEN</translation>
    </message>
    <message id="doc_save">
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message id="list">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="order_date">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="confirmation_number">
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message id="order_status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="fo_date">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="fo_shift">
        <source>Shift</source>
        <translation>Schicht</translation>
    </message>
    <message id="fo_status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="fo_confirmation">
        <source>Confirmation no.</source>
        <translation>Bestätigungs-Nr.</translation>
    </message>
    <message id="fo_products">
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message id="fo_total">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="daily_entry">
        <source>Daily entry</source>
        <translation>Tageserfassung</translation>
    </message>
    <message id="fuel_sales">
        <source>Fuel sales</source>
        <translation>Kraftstoffverkäufe</translation>
    </message>
    <message id="store_sales">
        <source>Store sales</source>
        <translation>Shopverkäufe</translation>
    </message>
    <message id="fuel_sales_data_entry">
        <source>Fuel Sales Entry</source>
        <translation>Erfassung Kraftstoffverkäufe</translation>
    </message>
    <message id="store_sales_data_entry">
        <source>Store Sales</source>
        <translation>Shopverkäufe</translation>
    </message>
    <message id="invalid_number">
        <source>Enter a number.</source>
        <translation>Geben Sie eine Zahl ein.</translation>
    </message>
    <message id="de_date">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="de_shift">
        <source>Shift</source>
        <translation>Schicht</translation>
    </message>
    <message id="de_volume">
        <source>Volume</source>
        <translation>Menge</translation>
    </message>
    <message id="de_retail">
        <source>Retail</source>
        <translation>Preis</translation>
    </message>
    <message id="de_amount">
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message id="de_ss_volume">
        <source>SS volume</source>
        <translation>SS-Menge</translation>
    </message>
    <message id="de_ss_amount">
        <source>SS amount</source>
        <translation>SS-Betrag</translation>
    </message>
    <message id="de_adjustment">
        <source>Adjustment</source>
        <translation>Korrektur</translation>
    </message>
    <message id="de_save">
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message id="ss_grocery_non_tax">
        <source>Grocery, non-taxable</source>
        <translation>Lebensmittel, steuerfrei</translation>
    </message>
    <message id="ss_grocery_tax">
        <source>Grocery, taxable</source>
        <translation>Lebensmittel, steuerpflichtig</translation>
    </message>
    <message id="ss_total_store">
        <source>Store total</source>
        <translation>Shop gesamt</translation>
    </message>
    <message id="ss_taxes">
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message id="ss_total_sales">
        <source>Total sales</source>
        <translation>Umsatz gesamt</translation>
    </message>
    <message id="ss_sales">
        <source>Sales</source>
        <translation>Verkäufe</translation>
    </message>
    <message id="ss_refunds">
        <source>Refunds</source>
        <translation>Erstattungen</translation>
    </message>
    <message id="ss_net_sales">
        <source>Net sales</source>
        <translation>Nettoumsatz</translation>
    </message>
    <message id="drawer_try_it">
        <source>Try it</source>
        <translation>Testen</translation>
    </message>
    <message id="drawer_scan_barcode">
        <source>Scan Barcode</source>
        <translation>Barcode scannen</translation>
    </message>
    <message id="drawer_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Regaletiketten</translation>
    </message>
    <message id="drawer_inventory_count">
        <source>Inventory Count</source>
        <translation>Inventur</translation>
    </message>
    <message id="drawer_documents">
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message id="drawer_loss_prevention">
        <source>Loss Prevention</source>
        <translation>Verlustprävention</translation>
    </message>
    <message id="drawer_live_cameras">
        <source>Live Cameras</source>
        <translation>Live-Kameras</translation>
    </message>
    <message id="drawer_pos_journal">
        <source>POS Journal</source>
        <translation>Kassenjournal</translation>
    </message>
    <message id="drawer_ordering">
        <source>Ordering</source>
        <translation>Bestellungen</translation>
    </message>
    <message id="drawer_ordering_devices">
        <source>Devices and Orders</source>
        <translation>Geräte und Bestellungen</translation>
    </message>
    <message id="drawer_account">
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message id="drawer_sign_out">
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="bar_locations">
        <source>Locations</source>
        <translation>Standorte</translation>
    </message>
    <message id="bar_scan">
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message id="bar_documents">
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message id="bar_inventory_count">
        <source>Count</source>
        <translation>Inventur</translation>
    </message>
    <message id="bar_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Etiketten</translation>
    </message>
    <message id="promo_call_sales">
        <source>Call sales</source>
        <translation>Vertrieb anrufen</translation>
    </message>
    <message id="promo_chat_sales">
        <source>Chat with sales</source>
        <translation>Chat mit dem Vertrieb</translation>
    </message>
    <message id="promo_learn_more">
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message id="permission_request_title">
        <source>Permission Required</source>
        <translation>Berechtigung erforderlich</translation>
    </message>
    <message id="permission_request_text">
        <source>Your role does not allow this. Send a request to the person who manages roles in your account:</source>
        <translation>Ihre Rolle erlaubt das nicht. Senden Sie eine Anfrage an die Person, die die Rollen Ihres Kontos verwaltet:</translation>
    </message>
    <message id="permission_close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="permission_send_request">
        <source>Send Request</source>
        <translation>Anfrage senden</translation>
    </message>
    <message id="permissions_note_title">
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message id="permissions_note_text">
        <source>What you see here follows the rights of your role. Ask your account's administrator for more.</source>
        <translation>Was Sie hier sehen, richtet sich nach den Rechten Ihrer Rolle. Weitere erhalten Sie vom Administrator.</translation>
    </message>
    <message id="permissions_note_dismiss">
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message id="permissions_note_help">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="guide_left_swipe">
        <source>Swipe from the left edge to open the menu</source>
        <translation>Vom linken Rand wischen, um das Menü zu öffnen</translation>
    </message>
    <message id="guide_right_swipe">
        <source>Swipe from the right edge to go back</source>
        <translation>Vom rechten Rand wischen, um zurückzugehen</translation>
    </message>
    <message id="guide_bottom_bar">
        <source>Swipe up or down on the bar to scan</source>
        <translation>Auf der Leiste nach oben oder unten wischen zum Scannen</translation>
    </message>
    <message id="cycle_count_title">
        <source>Cycle Count Ticket</source>
        <translation>Zählbeleg</translation>
    </message>
    <message id="cycle_count_upload">
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message id="cycle_count_search_prompt">
        <source>UPC or item name</source>
        <translation>UPC oder Artikelname</translation>
    </message>
    <message id="cycle_count_empty">
        <source>Scan or search items to count them.</source>
        <translation>Artikel scannen oder suchen, um sie zu zählen.</translation>
    </message>
    <message id="cycle_count_no_location">
        <source>Choose a location first.</source>
        <translation>Wählen Sie zuerst einen Standort.</translation>
    </message>
    <message id="cycle_count_entry">
        <source>Entry %1 · total %2</source>
        <translation>Eintrag %1 · gesamt %2</translation>
    </message>
    <message id="pick_a_count">
        <source>Pick a Count</source>
        <translation>Menge wählen</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="shelf_tags_title">
        <source>Print Shelf Tags</source>
        <translation>Regaletiketten drucken</translation>
    </message>
    <message id="shelf_tags_print">
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message id="shelf_tags_share">
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message id="shelf_tags_scan">
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message id="shelf_tags_uppercase">
        <source>Upper-case names</source>
        <translation>Namen in Großbuchstaben</translation>
    </message>
    <message id="shelf_tags_use_taxes">
        <source>Prices with taxes</source>
        <translation>Preise mit Steuern</translation>
    </message>
    <message id="shelf_tags_basket_empty">
        <source>Scan or search items to add their tags.</source>
        <translation>Artikel scannen oder suchen, um ihre Etiketten hinzuzufügen.</translation>
    </message>
    <message id="shelf_tags_failed">
        <source>Could not generate Shelf Tags. Try again later.</source>
        <translation>Regaletiketten konnten nicht erstellt werden. Bitte später erneut versuchen.</translation>
    </message>
    <message id="brenlo_devices">
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message id="brenlo_current_orders">
        <source>Current orders</source>
        <translation>Aktuelle Bestellungen</translation>
    </message>
    <message id="brenlo_no_current_orders">
        <source>No current orders.</source>
        <translation>Keine aktuellen Bestellungen.</translation>
    </message>
    <message id="devices_not_loaded">
        <source>Could not load the devices.</source>
        <translation>Die Geräte konnten nicht geladen werden.</translation>
    </message>
    <message id="orders_not_loaded">
        <source>Could not load the current orders.</source>
        <translation>Die aktuellen Bestellungen konnten nicht geladen werden.</translation>
    </message>
    <message id="brenlo_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="brenlo_offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="brenlo_status_unknown">
        <source>Status unknown</source>
        <translation>Status unbekannt</translation>
    </message>
    <message id="brenlo_pin">
        <source>PIN: %1</source>
        <translation>PIN: %1</translation>
    </message>
    <message id="brenlo_pos_type">
        <source>POS: %1</source>
        <translation>Kasse: %1</translation>
    </message>
    <message id="brenlo_app_version">
        <source>App %1</source>
        <translation>App %1</translation>
    </message>
    <message id="brenlo_order_number">
        <source>Order #%1</source>
        <translation>Bestellung Nr. %1</translation>
    </message>
    <message id="brenlo_payment_status">
        <source>Payment: %1</source>
        <translation>Zahlung: %1</translation>
    </message>
    <message id="brenlo_process_status">
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message id="brenlo_promo_title">
        <source>Orders from kiosks and phones</source>
        <translation>Bestellungen über Kiosk und Handy</translation>
    </message>
    <message id="brenlo_promo_text">
        <source>Let customers order at a kiosk or on their phone and see every device and order here. This location has no ordering devices yet.</source>
        <translation>Kunden bestellen am Kiosk oder am Handy, und Sie sehen hier jedes Gerät und jede Bestellung. Dieser Standort hat noch keine Bestellgeräte.</translation>
    </message>
    <message id="brenlo_promo_call_to_action">
        <source>Talk to us about ordering devices.</source>
        <translation>Sprechen Sie mit uns über Bestellgeräte.</translation>
    </message>
    <message id="journal_event_subtotal">
        <source>Subtotal</source>
        <translation>Zwischensumme</translation>
    </message>
    <message id="journal_event_tax">
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message id="journal_event_fee">
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message id="journal_event_total">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="journal_event_date_time">
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message id="journal_event_business_date">
        <source>Business Date</source>
        <translation>Geschäftstag</translation>
    </message>
    <message id="journal_event_cashier">
        <source>Cashier</source>
        <translation>Kassierer</translation>
    </message>
    <message id="journal_event_register">
        <source>Register</source>
        <translation>Kasse</translation>
    </message>
    <message id="journal_event_till">
        <source>Till</source>
        <translation>Kassenlade</translation>
    </message>
    <message id="journal_event_items">
        <source>Items</source>
        <translation>Artikel</translation>
    </message>
    <message id="journal_event_clips">
        <source>Recorded clips</source>
        <translation>Aufgezeichnete Clips</translation>
    </message>
    <message id="journal_event_camera">
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message id="journal_event_show_item">
        <source>Show item</source>
        <translation>Artikel zeigen</translation>
    </message>
    <message id="journal_event_show_order">
        <source>Show order</source>
        <translation>Bestellung zeigen</translation>
    </message>
    <message id="warning_age_verification">
        <source>Age Verification</source>
        <translation>Altersprüfung</translation>
    </message>
    <message id="warning_discount">
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message id="warning_cancel">
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
    <message id="warning_no_sale">
        <source>No-Sale</source>
        <translation>Kein Verkauf</translation>
    </message>
    <message id="warning_void">
        <source>Void</source>
        <translation>Löschung</translation>
    </message>
    <message id="warning_refund">
        <source>Refund</source>
        <translation>Erstattung</translation>
    </message>
    <message id="warning_brenlo_order">
        <source>Brenlo Order</source>
        <translation>Brenlo-Bestellung</translation>
    </message>
    <message id="BL_ORDER_NOT_FOUND_MESSAGE">
        <source>Order #%1 not found.
This may indicate orders sync issue from location to Cloud, the Order amount change on POS or the Order was created 24+ hours before this event occurred.</source>
        <translation>Bestellung Nr. %1 nicht gefunden.
Möglicherweise werden Bestellungen nicht vom Standort in die Cloud synchronisiert, der Bestellbetrag wurde an der Kasse geändert oder die Bestellung wurde mehr als 24 Stunden vor diesem Ereignis angelegt.</translation>
    </message>
    <message id="order_lookup_failed">
        <source>Could not look the order up. Try again.</source>
        <translation>Die Bestellung konnte nicht gesucht werden. Bitte erneut versuchen.</translation>
    </message>
    <message id="invoice_title">
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message id="invoice_new_title">
        <source>New Invoice</source>
        <translation>Neue Rechnung</translation>
    </message>
    <message id="invoice_vendor">
        <source>Vendor</source>
        <translation>Lieferant</translation>
    </message>
    <message id="invoice_number">
        <source>Invoice Number</source>
        <translation>Rechnungsnummer</translation>
    </message>
    <message id="invoice_date">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="invoice_search_prompt">
        <source>UPC or name</source>
        <translation>UPC oder Name</translation>
    </message>
    <message id="invoice_total">
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message id="invoice_total_qty">
        <source>Cases</source>
        <translation>Kartons</translation>
    </message>
    <message id="invoice_other_charges">
        <source>Other charges</source>
        <translation>Sonstige Kosten</translation>
    </message>
    <message id="invoice_no_lines">
        <source>No lines yet. Scan or search an item.</source>
        <translation>Noch keine Positionen. Artikel scannen oder suchen.</translation>
    </message>
    <message id="accept">
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message id="reject">
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="accept_invoice">
        <source>Accept invoice</source>
        <translation>Rechnung annehmen</translation>
    </message>
    <message id="accept_invoice_message">
        <source>Receive this invoice into the store's inventory?</source>
        <translation>Diese Rechnung in den Bestand des Ladens übernehmen?</translation>
    </message>
    <message id="reject_invoice">
        <source>Reject invoice</source>
        <translation>Rechnung ablehnen</translation>
    </message>
    <message id="reject_invoice_message">
        <source>Delete this pending invoice?</source>
        <translation>Diese offene Rechnung löschen?</translation>
    </message>
    <message id="similar_invoice_found">
        <source>Similar invoice found</source>
        <translation>Ähnliche Rechnung gefunden</translation>
    </message>
    <message id="similar_invoice_found_message">
        <source>An invoice with this number, vendor and date is already pending. It was not saved.</source>
        <translation>Eine Rechnung mit dieser Nummer, diesem Lieferanten und Datum ist bereits offen. Sie wurde nicht gespeichert.</translation>
    </message>
    <message id="fill_all_fields_before_adding_items">
        <source>Fill in the vendor, number and date before adding items.</source>
        <translation>Vor dem Hinzufügen von Artikeln Lieferant, Nummer und Datum ausfüllen.</translation>
    </message>
    <message id="price_book_unavailable">
        <source>The price book is not available.</source>
        <translation>Die Preisliste ist nicht verfügbar.</translation>
    </message>
    <message id="invoice_not_saved">
        <source>The back office did not take the invoice.</source>
        <translation>Das Backoffice hat die Rechnung nicht angenommen.</translation>
    </message>
    <message id="check_failed">
        <source>Could not check for a similar invoice. Try again.</source>
        <translation>Die Prüfung auf eine ähnliche Rechnung ist fehlgeschlagen. Bitte erneut versuchen.</translation>
    </message>
    <message id="invoice_action_failed">
        <source>The back office did not take this. Try again.</source>
        <translation>Das Backoffice hat das nicht angenommen. Bitte erneut versuchen.</translation>
    </message>
    <message id="invoice_item_title">
        <source>Invoice Item</source>
        <translation>Rechnungsposition</translation>
    </message>
    <message id="invoice_item_upc">
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message id="invoice_item_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="invoice_item_size">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="invoice_item_retail">
        <source>Retail</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message id="invoice_item_vin">
        <source>Vendor Item Number</source>
        <translation>Lieferantenartikelnummer</translation>
    </message>
    <message id="invoice_item_cases">
        <source>Cases</source>
        <translation>Kartons</translation>
    </message>
    <message id="invoice_item_uic">
        <source>Units in Case</source>
        <translation>Einheiten je Karton</translation>
    </message>
    <message id="invoice_item_unit_cost">
        <source>Unit Cost</source>
        <translation>Stückpreis</translation>
    </message>
    <message id="invoice_item_case_cost">
        <source>Case Cost</source>
        <translation>Kartonpreis</translation>
    </message>
    <message id="invoice_item_ext_cost">
        <source>Extended Cost</source>
        <translation>Gesamtpreis</translation>
    </message>
    <message id="invoice_item_discount">
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message id="invoice_item_credit">
        <source>Credit line</source>
        <translation>Gutschriftposition</translation>
    </message>
    <message id="invoice_item_uic_invalid">
        <source>Enter a number above 0.</source>
        <translation>Eine Zahl über 0 eingeben.</translation>
    </message>
    <message id="invoice_item_cost_invalid">
        <source>Enter a cost of 0 or more.</source>
        <translation>Einen Preis von 0 oder mehr eingeben.</translation>
    </message>
    <message id="invoice_item_fix_fields">
        <source>Correct the marked fields.</source>
        <translation>Markierte Felder korrigieren.</translation>
    </message>
    <message id="krv_live_title">
        <source>Loss Prevention Cameras</source>
        <translation>Kameras der Verlustprävention</translation>
    </message>
    <message id="cameras_not_loaded">
        <source>Could not load the cameras.</source>
        <translation>Die Kameras konnten nicht geladen werden.</translation>
    </message>
    <message id="camera_all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="camera_pick">
        <source>Pick a camera</source>
        <translation>Kamera auswählen</translation>
    </message>
    <message id="camera_not_playing">
        <source>This camera is not streaming. Press Restart to try anyway.</source>
        <translation>Diese Kamera sendet nicht. Mit Neu starten trotzdem versuchen.</translation>
    </message>
    <message id="clip_not_playable">
        <source>This clip cannot be played.</source>
        <translation>Dieser Clip kann nicht abgespielt werden.</translation>
    </message>
    <message id="camera_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="camera_offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="camera_streaming">
        <source>Streaming</source>
        <translation>Sendet</translation>
    </message>
    <message id="camera_not_streaming">
        <source>Not streaming</source>
        <translation>Sendet nicht</translation>
    </message>
    <message id="video_play">
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message id="video_pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="video_restart">
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message id="video_open_outside">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="krv_promo_call">
        <source>Talk to sales</source>
        <translation>Vertrieb kontaktieren</translation>
    </message>
</context>
<context>
    <name>CustomerReceipt</name>
    <message id="CustomerReceipt.order_number">
        <source>Order #</source>
        <translation>Bestellung Nr.</translation>
    </message>
    <message id="CustomerReceipt.quantity">
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message id="CustomerReceipt.description">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="CustomerReceipt.amount">
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message id="CustomerReceipt.subtotal">
        <source>Subtotal</source>
        <translation>Zwischensumme</translation>
    </message>
    <message id="CustomerReceipt.tax">
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message id="CustomerReceipt.earned_points">
        <source>Points earned</source>
        <translation>Punkte erhalten</translation>
    </message>
    <message id="CustomerReceipt.used_points">
        <source>Points used</source>
        <translation>Punkte eingelost</translation>
    </message>
    <message id="CustomerReceipt.total">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="CustomerReceipt.payment_info">
        <source>Payment information</source>
        <translation>Zahlungsangaben</translation>
    </message>
    <message id="CustomerReceipt.ref">
        <source>Ref:</source>
        <translation>Ref.:</translation>
    </message>
    <message id="CustomerReceipt.card">
        <source>Card:</source>
        <translation>Karte:</translation>
    </message>
    <message id="CustomerReceipt.act">
        <source>Acct: </source>
        <translation>Konto: </translation>
    </message>
    <message id="CustomerReceipt.exp">
        <source>Exp:</source>
        <translation>Gultig:</translation>
    </message>
    <message id="CustomerReceipt.entry">
        <source>Entry:</source>
        <translation>Eingabe:</translation>
    </message>
    <message id="CustomerReceipt.trans_type">
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message id="CustomerReceipt.sale">
        <source>SALE</source>
        <translation>VERKAUF</translation>
    </message>
    <message id="CustomerReceipt.credit_purchase">
        <source>Credit purchase:</source>
        <translation>Kreditkauf:</translation>
    </message>
    <message id="CustomerReceipt.remaining_balance">
        <source>Remaining balance:</source>
        <translation>Restguthaben:</translation>
    </message>
    <message id="CustomerReceipt.exchange_uid">
        <source>Host code:</source>
        <translation>Host-Code:</translation>
    </message>
</context>
</TS>
